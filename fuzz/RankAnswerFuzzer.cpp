// The reader of the answer typed into the Cross's rank box, on arbitrary text.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cross/CrossState.h"
#include "cross/RankAnswer.h"
#include "fuzz/Require.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view answer(reinterpret_cast<const char*>(data), size);
  const cross::LeadingNumber number = cross::readLeadingNumber(answer);
  const int rank = cross::rankFromAnswer(answer);

  require(number.whole >= -cross::kLeadingNumberCap && number.whole <= cross::kLeadingNumberCap,
          "the whole part stays within the cap");
  require(rank >= 0 && rank <= cross::kCrossCards, "a rank is 0 or 1 to 5");
  require(rank == 0 || (number.whole == rank && !number.fractional),
          "a rank is the whole number read");
  // Blanks before the answer are skipped; what follows the number is never read.
  require(cross::readLeadingNumber(" \t" + std::string(answer)) == number, "leading blanks");
  require(cross::readLeadingNumber(std::string(answer) + "x") == number, "a letter after it");
  return 0;
}
