#pragma once
// How the answer typed into the rank box is read: the decimal number at its start.

#include <string_view>

namespace cross {

// Whole parts larger than this read as this: far above any rank, and safe from overflow.
inline constexpr long long kLeadingNumberCap = 1'000'000'000;

// The number at the start of an answer: its whole part (truncated toward zero, capped) and
// whether a nonzero fraction follows the decimal point.
struct LeadingNumber {
  long long whole = 0;
  bool fractional = false;

  bool operator==(const LeadingNumber&) const = default;
};

// Reads the decimal number that `answer` starts with: leading blanks skipped, an optional sign,
// digits, "." as the decimal point, stopping at the first character that cannot continue the
// number. An answer without a leading number reads as 0.
LeadingNumber readLeadingNumber(std::string_view answer);

// The rank that `answer` names: a whole number from 1 to 5, else 0.
int rankFromAnswer(std::string_view answer);

}  // namespace cross
