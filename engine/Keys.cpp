#include "engine/Keys.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool isDigitKey(std::string_view key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), isDigit);
}

float keyValue(std::string_view key) {
  // The digits are read exactly as an integer and rounded to a float once, so that keys that
  // differ only below the float's precision give the same value (90102030405 and 90102030000).
  constexpr std::uint64_t kLast = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;
  std::uint64_t whole = 0;
  std::size_t i = 0;
  for (; i < key.size() && isDigit(key[i]) && whole <= kLast; ++i) {
    whole = whole * 10 + static_cast<std::uint64_t>(key[i] - '0');
  }
  auto value = static_cast<float>(whole);
  // Past nineteen digits only the magnitude is left to count: a float holds about seven.
  for (; i < key.size() && isDigit(key[i]); ++i) value *= 10.0f;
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
