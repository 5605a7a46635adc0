#pragma once
// One record of the knowledge base file: a fixed 87-byte block with no header and no separator.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Cp1252.h"

namespace engine {

inline constexpr std::size_t kKeySize = 4;    // little-endian IEEE 754 single-precision float
inline constexpr std::size_t kLineSize = 4;   // little-endian IEEE 754 single-precision float
inline constexpr std::size_t kTextSize = 79;  // Windows-1252 bytes, padded on the right with spaces
inline constexpr std::size_t kRecordSize = 87;
static_assert(kRecordSize == kKeySize + kLineSize + kTextSize);

// The first character of a record's text may be a layout mark.
inline constexpr char kNewLineMark = ' ';          // the record starts a new line
inline constexpr char kNewParagraphMark = '\xB5';  // "µ": starts after an empty line; not text

// Whether a record's text may hold `byte`: printable Windows-1252 characters only, never a
// control character nor a byte that Windows-1252 leaves undefined.
constexpr bool isTextByte(unsigned char byte) {
  return byte >= 0x20 && byte != 0x7F && !isUndefinedCp1252Byte(byte);
}

struct Record {
  float key = 0;
  float line = 0;
  std::string text;  // always kTextSize bytes
};

// Decodes kRecordSize bytes starting at `bytes`.
Record decodeRecord(const char* bytes);

// Encodes a record; `text` holds at most kTextSize Windows-1252 bytes and is padded with spaces.
std::string encodeRecord(float key, float line, std::string_view text);

}  // namespace engine
