#pragma once
// Random draws that a failing test can replay: the engine's generator seeded with the process's
// test seed, the value of VP_TEST_SEED when it is set, else one drawn from the system's entropy
// on first use. A failing test prints seedText(), and running it again with that setting deals
// the same cards:
//   VP_TEST_SEED=1234567 ctest --test-dir build -R engine.DrawPosition
// (GoogleTest tests linked with vp_gtest_main print it by themselves.)

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Random.h"

namespace testsupport {

// The process's test seed, chosen on the first call.
std::uint64_t testSeed();
// Whether a generator of seededRandom() has given a number in this process.
bool testSeedDrawn();
// "VP_TEST_SEED=<seed>", the setting that replays the process's draws.
std::string seedText();

// A generator seeded with testSeed(); two made in one process give the same numbers.
std::unique_ptr<engine::RandomSource> seededRandom();

}  // namespace testsupport
