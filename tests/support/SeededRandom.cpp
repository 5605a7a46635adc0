#include "SeededRandom.h"

#include <cstdlib>
#include <optional>
#include <random>
#include <stdexcept>

namespace testsupport {

namespace {

std::optional<std::uint64_t> chosen;  // the test seed, once chosen
bool drawn = false;                   // a generator of seededRandom() has given a number

// The engine's generator, noting that the test seed has been drawn with.
class SeededRandom : public engine::RandomSource {
 public:
  SeededRandom() : generator_(engine::makeSeededRandom(testSeed())) {}
  float next() override {
    drawn = true;
    return generator_->next();
  }

 private:
  std::unique_ptr<engine::RandomSource> generator_;
};

std::uint64_t chooseSeed() {
  if (const char* given = std::getenv("VP_TEST_SEED"); given && *given) {
    char* end = nullptr;
    const std::uint64_t seed = std::strtoull(given, &end, 10);
    if (*end != '\0') {
      throw std::invalid_argument(std::string("VP_TEST_SEED is not a number: ") + given);
    }
    return seed;
  }
  std::random_device device;
  return (std::uint64_t{device()} << 32) | device();
}

}  // namespace

std::uint64_t testSeed() {
  if (!chosen) chosen = chooseSeed();
  return *chosen;
}

bool testSeedDrawn() {
  return drawn;
}

std::string seedText() {
  return "VP_TEST_SEED=" + std::to_string(testSeed());
}

std::unique_ptr<engine::RandomSource> seededRandom() {
  return std::make_unique<SeededRandom>();
}

}  // namespace testsupport
