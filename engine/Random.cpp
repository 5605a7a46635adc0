/*
 * Builds the generators behind RandomSource: a Mersenne Twister whose state is set from a seed
 * sequence, filled either from the system's entropy device or from one 64-bit number.
 */
#include "engine/Random.h"

#include <array>
#include <random>

namespace engine {

namespace {

class MersenneRandom : public RandomSource {
 public:
  explicit MersenneRandom(std::seed_seq& seed) : engine_(seed) {}

  // The top 24 bits of a draw, scaled: every float of the form n / 2^24, never 1.
  float next() override { return static_cast<float>(engine_() >> 8) * 0x1p-24f; }

 private:
  std::mt19937 engine_;
};

}  // namespace

std::unique_ptr<RandomSource> makeEntropyRandom() {
  std::random_device device;
  std::array<std::random_device::result_type, 8> words{};
  for (auto& word : words) word = device();
  std::seed_seq seed(words.begin(), words.end());
  return std::make_unique<MersenneRandom>(seed);
}

std::unique_ptr<RandomSource> makeSeededRandom(std::uint64_t seed) {
  // Both halves are passed because seed_seq keeps only 32 bits of each value: seeds 1 and 2^32 + 1
  // become {1, 0} and {1, 1}.
  std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
  return std::make_unique<MersenneRandom>(sequence);
}

}  // namespace engine
