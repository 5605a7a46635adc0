#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// A source of uniform pseudo-random numbers in [0, 1). The game uses one per run; tests inject
// a fixed sequence, or a seed they can print to replay a deal.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual float next() = 0;
};

// A generator seeded once from the system's entropy source.
std::unique_ptr<RandomSource> makeEntropyRandom();

// The same generator seeded with `seed`: equal seeds give equal numbers.
std::unique_ptr<RandomSource> makeSeededRandom(std::uint64_t seed);

}  // namespace engine
