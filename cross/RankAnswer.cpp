/*
 * Turns typed text into a rank in two steps: a lenient parse of the leading number, then a strict
 * check that gives 0 for anything but a whole 1 to 5.
 */
#include "cross/RankAnswer.h"

#include <algorithm>

#include "cross/CrossState.h"
#include "engine/Keys.h"

namespace cross {

using engine::isDigit;

LeadingNumber readLeadingNumber(std::string_view answer) {
  std::size_t i = 0;
  while (i < answer.size() && (answer[i] == ' ' || answer[i] == '\t')) ++i;

  bool negative = false;
  if (i < answer.size() && (answer[i] == '-' || answer[i] == '+')) {
    negative = answer[i] == '-';
    ++i;
  }

  LeadingNumber number;
  for (; i < answer.size() && isDigit(answer[i]); ++i) {
    // Capping at each digit keeps the product near 10^10 at most, so long input cannot overflow
    // long long.
    number.whole = std::min(number.whole * 10 + (answer[i] - '0'), kLeadingNumberCap);
  }
  if (i < answer.size() && answer[i] == '.') {
    for (++i; i < answer.size() && isDigit(answer[i]); ++i) {
      // Zeros are ignored: "2.0" is still rank 2, while "2.5" is none.
      if (answer[i] != '0') number.fractional = true;
    }
  }
  if (negative) number.whole = -number.whole;
  return number;
}

int rankFromAnswer(std::string_view answer) {
  const LeadingNumber number = readLeadingNumber(answer);
  if (number.fractional || number.whole < 1 || number.whole > kCrossCards) return 0;
  return static_cast<int>(number.whole);
}

}  // namespace cross
