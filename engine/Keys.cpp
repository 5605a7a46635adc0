#include "engine/Keys.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace engine {

bool isDigitKey(std::string_view key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), isDigit);
}

float keyValue(std::string_view key) {
  // The leading digits are read as one decimal number and rounded to a float once, so that keys
  // that differ only below the float's precision give the same value (90102030405 and
  // 90102030000), whatever their length.
  const auto digits =
      static_cast<std::size_t>(std::find_if_not(key.begin(), key.end(), isDigit) - key.begin());
  float value = 0;
  if (std::from_chars(key.data(), key.data() + digits, value).ec ==
      std::errc::result_out_of_range) {
    return std::numeric_limits<float>::infinity();
  }
  return value;
}

std::string twoDigitNumber(int card) {
  return {static_cast<char>('0' + card / 10 % 10), static_cast<char>('0' + card % 10)};
}

std::string CardKey(std::string_view cardNumber, std::string_view sectionCode) {
  std::string key = "1";
  key += cardNumber;
  key += sectionCode;
  return key;
}

std::string MeetingKey(std::span<const std::string> cardNumbers) {
  constexpr std::size_t kKeyLength = 11;
  std::string key = "9";
  for (const auto& number : cardNumbers) key += number;
  if (key.size() < kKeyLength) key.resize(kKeyLength, '0');
  return key;
}

}  // namespace engine
