#pragma once
// Knowledge-base keys: strings of decimal digits whose value is compared as a 32-bit float.

#include <span>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kSectionName = "00000000";     // section 0: name and key words
inline constexpr std::string_view kSectionMeaning = "01000000";  // section 1: meaning in a reading
inline constexpr std::string_view kSectionAdvice = "02000000";   // section 2: the viewer's text
inline constexpr std::string_view kSectionDay = "03000000";      // section 3: the day's line

inline constexpr std::string_view kIntroductionKey = "00000000000";  // value 0
inline constexpr std::string_view kHelpKey = "0010000000";           // value 10000000

// True when `c` is a decimal digit, whatever the locale.
constexpr bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// True when `key` is one or more decimal digits and nothing else.
bool isDigitKey(std::string_view key);

// The value that the leading decimal digits of `key` spell, rounded to the nearest 32-bit float
// (0 when it starts with no digit).
float keyValue(std::string_view key);

// The two-digit number of a card from 0 to 99: "05" for card 5.
std::string twoDigitNumber(int card);

// "1" & two-digit card number & section code, for example CardKey("05", kSectionMeaning) is
// "10501000000".
std::string CardKey(std::string_view cardNumber, std::string_view sectionCode);

// "9" & two to five two-digit card numbers, padded on the right with "0" to 11 characters.
std::string MeetingKey(std::span<const std::string> cardNumbers);

}  // namespace engine
