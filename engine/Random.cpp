#include "engine/Random.h"

#include <array>
#include <random>

namespace engine {

namespace {

class MersenneRandom : public RandomSource {
 public:
  MersenneRandom() {
    std::random_device device;
    std::array<std::random_device::result_type, 8> seed{};
    for (auto& word : seed) word = device();
    std::seed_seq sequence(seed.begin(), seed.end());
    engine_.seed(sequence);
  }

  // The top 24 bits of a draw, scaled: every float of the form n / 2^24, never 1.
  float next() override { return static_cast<float>(engine_() >> 8) * 0x1p-24f; }

 private:
  std::mt19937 engine_;
};

}  // namespace

std::unique_ptr<RandomSource> makeEntropyRandom() {
  return std::make_unique<MersenneRandom>();
}

}  // namespace engine
