/*
 * Converts between the 87-byte block of the file and a Record: two floats, then the text.
 */
#include "engine/Record.h"

#include <bit>
#include <cstdint>

namespace engine {

namespace {

// The file stores floats little-endian whatever the host's byte order: assemble them byte by byte.
float decodeFloat(const char* bytes) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // The inner cast keeps bytes above 0x7F from being sign-extended. The bytes 00 00 80 3F give
    // 0x3F800000, which is 1.0.
    bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  }
  return std::bit_cast<float>(bits);
}

void encodeFloat(float value, std::string& out) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) {
    out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFFu));
  }
}

}  // namespace

Record decodeRecord(const char* bytes) {
  return Record{decodeFloat(bytes), decodeFloat(bytes + kKeySize),
                std::string(bytes + kKeySize + kLineSize, kTextSize)};
}

std::string encodeRecord(float key, float line, std::string_view text) {
  std::string out;
  out.reserve(kRecordSize);
  encodeFloat(key, out);
  encodeFloat(line, out);
  // Longer text is cut at 79 bytes; "abc" makes 11 bytes so far, and 76 spaces then fill the
  // record.
  out.append(text.substr(0, kTextSize));
  out.resize(kRecordSize, ' ');
  return out;
}

}  // namespace engine
