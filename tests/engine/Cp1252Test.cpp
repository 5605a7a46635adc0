/*
 * Tests the conversion between UTF-8 and Windows code page 1252 in both directions. Decoding takes
 * any byte and puts U+FFFD for the five that the code page leaves undefined. Encoding is strict:
 * malformed text, or a character the code page lacks, gives no value, and the offset of the first
 * such place goes to a caller who passes a pointer for it.
 */
#include "engine/Cp1252.h"

#include <gtest/gtest.h>

#include "CaseName.h"

namespace {

using engine::cp1252ToUtf8;
using engine::utf8ToCp1252;

struct CharCase {
  const char* name;
  std::string utf8;
  std::string cp1252;
};

class Cp1252RoundTrip : public testing::TestWithParam<CharCase> {};

TEST_P(Cp1252RoundTrip, EncodesAndDecodesTheSameCharacter) {
  const CharCase& c = GetParam();
  EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252);
  EXPECT_EQ(cp1252ToUtf8(c.cp1252), c.utf8);
}

// The two sides differ in length: the euro sign is three bytes in UTF-8 and the single byte 0x80
// here. A hex escape swallows any hex digits that follow it, so \xE8 ends properly only because
// the next letter is r.
INSTANTIATE_TEST_SUITE_P(
    Characters, Cp1252RoundTrip,
    testing::Values(CharCase{"e_acute", "é", "\xE9"}, CharCase{"e_grave", "è", "\xE8"},
                    CharCase{"c_cedilla", "ç", "\xE7"}, CharCase{"oe", "œ", "\x9C"},
                    CharCase{"euro", "€", "\x80"}, CharCase{"apostrophe", "’", "\x92"},
                    CharCase{"micro", "µ", "\xB5"}, CharCase{"guillemets", "« »", "\xAB \xBB"},
                    CharCase{"ascii_and_crlf", "Lame 05\r\n", "Lame 05\r\n"},
                    CharCase{"sentence", "Il n'y a pas de rencontres particulières.",
                             "Il n'y a pas de rencontres particuli\xE8res."}),
    CaseName());

TEST(Cp1252, UndefinedBytesDecodeToTheReplacementCharacter) {
  for (const char byte : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
    EXPECT_EQ(cp1252ToUtf8(std::string(1, byte)), "\xEF\xBF\xBD");
  }
}

TEST(Cp1252, EveryDecodedByteEncodesBack) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    const auto back = utf8ToCp1252(cp1252ToUtf8(one));
    const bool undefined =
        byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
    // An undefined byte has become U+FFFD, which the code page cannot hold, so there is no way
    // back; the other 251 bytes must return unchanged.
    if (undefined) {
      EXPECT_FALSE(back) << byte;
    } else {
      EXPECT_EQ(back, one) << byte;
    }
  }
}

struct RejectCase {
  const char* name;
  std::string utf8;
  std::size_t badOffset;
};

class Cp1252Rejects : public testing::TestWithParam<RejectCase> {};

TEST_P(Cp1252Rejects, NamesTheOffsetOfTheFirstBadPlace) {
  // No row expects 999, so an offset that was left unwritten fails the test.
  std::size_t offset = 999;
  EXPECT_FALSE(utf8ToCp1252(GetParam().utf8, &offset));
  EXPECT_EQ(offset, GetParam().badOffset);
}

// Offsets count bytes and point at the start of the bad sequence: é takes two bytes, so the emoji
// behind it is at 2, and the cut \xC3 after abc is at 3.
INSTANTIATE_TEST_SUITE_P(BadText, Cp1252Rejects,
                         testing::Values(RejectCase{"arrow_not_in_code_page", "ab→", 2},
                                         RejectCase{"emoji", "é\xF0\x9F\x98\x80", 2},
                                         RejectCase{"overlong_slash", "a\xC0\xAF", 1},
                                         RejectCase{"surrogate", "\xED\xA0\x80", 0},
                                         RejectCase{"cut_sequence", "abc\xC3", 3},
                                         RejectCase{"stray_continuation", "\x80", 0},
                                         RejectCase{"beyond_unicode", "\xF4\x90\x80\x80", 0}),
                         CaseName());

}  // namespace
