/*
 * Converts text between Windows-1252 and UTF-8, going through code points both ways. Decoding does
 * not refuse input: a byte with no character becomes U+FFFD. Encoding is strict and stops at the
 * first malformed sequence or character the code page lacks, so text that picked up a U+FFFD does
 * not convert back.
 */
#include "engine/Cp1252.h"

#include <array>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Bytes 0x80 to 0x9F; the other bytes are their own code points.
// clang-format off
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, kReplacement, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, kReplacement, 0x017D, kReplacement,
    kReplacement, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, kReplacement, 0x017E, 0x0178};
// clang-format on

char32_t toCodePoint(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char32_t{byte};
}

// The euro sign, byte 0x80, is U+20AC and comes out as E2 82 AC.
void appendUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {  // Windows-1252 needs no more than three bytes
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// The byte of `cp`, or -1 when Windows-1252 has none.
int toByte(char32_t cp) {
  // U+0080 to U+009F fall through to the table and find no entry there, so they give -1.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    // U+FFFD fills the table's unassigned entries; without the second test it would be written as
    // byte 0x81, the first of them.
    if (kHighControls[i] == cp && cp != kReplacement) return static_cast<int>(0x80 + i);
  }
  return -1;
}

// Decodes one UTF-8 sequence at `pos`, advancing it; nothing when malformed (overlong forms,
// surrogates and values beyond U+10FFFF included).
std::optional<char32_t> nextCodePoint(std::string_view utf8, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(utf8[pos]);
  std::size_t length = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1Fu, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0Fu, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07u, minimum = 0x10000;
  } else {
    return std::nullopt;
  }
  // Checked before the loop reads on, so a sequence cut off by the end of the text counts as
  // malformed and is not read past.
  if (utf8.size() - pos < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(utf8[pos + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (next & 0x3Fu);
  }
  // C0 80, for example, decodes to 0, under the two-byte minimum of 0x80, and is refused as
  // overlong.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  pos += length;
  return cp;
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (const char c : bytes) appendUtf8(toCodePoint(static_cast<unsigned char>(c)), out);
  return out;
}

std::optional<std::string> utf8ToCp1252(std::string_view utf8, std::size_t* badOffset) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // Kept because pos has already moved past a well-formed character that has no byte; the offset
    // reported is that of its first byte.
    const std::size_t start = pos;
    const auto cp = nextCodePoint(utf8, pos);
    const int byte = cp ? toByte(*cp) : -1;
    if (byte < 0) {
      if (badOffset) *badOffset = start;
      return std::nullopt;
    }
    out.push_back(static_cast<char>(byte));
  }
  return out;
}

}  // namespace engine
