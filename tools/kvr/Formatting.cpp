/*
 * Turns keys, floats, bytes and characters into text that dumps and messages can show. One strict
 * UTF-8 decoder serves both excerpt() and describeCharacterAt(), so they agree on what a character
 * is and on which bytes are invalid. keyDigits() works in the opposite direction to
 * engine::keyValue() and takes a rounder spelling only when that function turns it back into the
 * same float. The functions keep no state between calls.
 */
#include "tools/kvr/Formatting.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/Keys.h"

namespace kvr {

namespace {

constexpr std::size_t kKeyLength = 11;
constexpr std::size_t kExcerptLength = 40;

bool isContinuationByte(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The code point of the well-formed UTF-8 character at `offset`, if one begins there.
std::optional<char32_t> codePointAt(std::string_view line, std::size_t offset) {
  const auto lead = static_cast<unsigned char>(line[offset]);
  std::size_t length = 0;
  char32_t minimum = 0;
  if (lead < 0x80) return lead;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, minimum = 0x10000;
  } else {
    return std::nullopt;
  }
  if (line.size() - offset < length) return std::nullopt;
  // The payload bits of the lead byte: 0x7F >> length leaves 0x1F, 0x0F or 0x07 for two, three or
  // four bytes.
  char32_t cp = lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(line[offset + i]);
    if (!isContinuationByte(next)) return std::nullopt;
    cp = (cp << 6) | (next & 0x3Fu);
  }
  // Rejects overlong forms, surrogates and values beyond Unicode: the bytes C0 80 decode to 0,
  // below the minimum 0x80 of two bytes.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  return cp;
}

std::size_t utf8Length(char32_t cp) {
  return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
}

// C0 and C1 control characters and DEL, which a terminal may act upon.
bool isControl(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
}

}  // namespace

std::optional<std::string> keyDigits(float key) {
  if (!std::isfinite(key) || std::signbit(key) || key != std::trunc(key)) return std::nullopt;
  std::string digits = floatText(key);
  // Below 1e18 the cast is exact and adding half a unit cannot overflow 64 bits; larger keys keep
  // the full digits of floatText().
  if (key < 1e18f) {
    const auto exact = static_cast<std::uint64_t>(key);
    // Tries the coarsest rounding first, so the first match has the most trailing zeros. For
    // 10099999744, a unit of 1e9 gives 10000000000, another float; 1e8 gives 10100000000, which
    // rounds to the key.
    for (std::uint64_t unit = 100'000'000'000'000'000; unit > 1; unit /= 10) {
      const std::string rounded = std::to_string((exact + unit / 2) / unit * unit);
      if (engine::keyValue(rounded) == key) {
        digits = rounded;
        break;
      }
    }
  }
  if (digits.size() < kKeyLength) digits.insert(0, kKeyLength - digits.size(), '0');
  return digits;
}

std::string floatText(float value) {
  char text[64];
  const bool whole = std::isfinite(value) && value == std::trunc(value);
  std::snprintf(text, sizeof text, whole ? "%.0f" : "%g", static_cast<double>(value));
  return text;
}

std::string hexByte(unsigned char byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  return {'0', 'x', kDigits[byte >> 4], kDigits[byte & 0xF]};
}

std::size_t columnOf(std::string_view line, std::size_t offset) {
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset && i < line.size(); ++i) {
    if (!isContinuationByte(static_cast<unsigned char>(line[i]))) ++column;
  }
  return column;
}

std::string excerpt(std::string_view text) {
  std::string shown;
  std::size_t offset = 0;
  for (std::size_t count = 0; offset < text.size() && count < kExcerptLength; ++count) {
    const std::optional<char32_t> cp = codePointAt(text, offset);
    // A byte that begins no character advances by one and counts as one of the 40, so decoding
    // resumes at the very next byte.
    const std::size_t length = cp ? utf8Length(*cp) : 1;
    if (cp && !isControl(*cp)) {
      shown += text.substr(offset, length);
    } else {
      for (std::size_t i = 0; i < length; ++i) {
        shown += "\\x" + hexByte(static_cast<unsigned char>(text[offset + i])).substr(2);
      }
    }
    offset += length;
  }
  if (offset < text.size()) shown += "…";
  return shown;
}

std::string describeCharacterAt(std::string_view line, std::size_t offset) {
  const std::optional<char32_t> cp = codePointAt(line, offset);
  if (!cp) return "invalid UTF-8 byte " + hexByte(static_cast<unsigned char>(line[offset]));
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*cp));
  return "character \"" + excerpt(line.substr(offset, utf8Length(*cp))) + "\" (" + code + ")";
}

}  // namespace kvr
