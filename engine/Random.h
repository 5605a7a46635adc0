#pragma once

#include <memory>

namespace engine {

// A source of uniform pseudo-random numbers in [0, 1). The game uses one per run; tests inject
// a fixed sequence.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual float next() = 0;
};

// A generator seeded once from the system's entropy source.
std::unique_ptr<RandomSource> makeEntropyRandom();

}  // namespace engine
