// The main function of the GoogleTest tests: runs them, and under each failed test that drew
// with the test seed prints the setting that replays its deals.

#include <gtest/gtest.h>

#include <cstdio>

#include "SeededRandom.h"

namespace {

class PrintSeedOnFailure : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo& test) override {
    if (test.result()->Failed() && testsupport::testSeedDrawn()) {
      std::printf("Draws of this test replay with %s\n", testsupport::seedText().c_str());
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new PrintSeedOnFailure);
  return RUN_ALL_TESTS();
}
