// How messages quote the text they are about: short, and printable on any terminal.

#include "tools/kvr/Formatting.h"

#include <gtest/gtest.h>

namespace {

TEST(Excerpt, QuotesAShortPrintablePart) {
  const std::string fortyAccents = [] {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "é";
    return text;
  }();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"clé « 12 »", "clé « 12 »"},
      {std::string(40, 'x'), std::string(40, 'x')},
      {std::string(41, 'x'), std::string(40, 'x') + "…"},
      {fortyAccents, fortyAccents},  // characters are counted, not bytes
      {fortyAccents + "z", fortyAccents + "…"},
      {"a\x1B[2Jb\x7F", "a\\x1B[2Jb\\x7F"},        // a terminal's escape sequence, DEL
      {std::string("a\0b", 3), "a\\x00b"},         // NUL
      {"\xC2\x85\xC2\xA0", "\\xC2\\x85\xC2\xA0"},  // a C1 control, then a no-break space
      {"\xFF\x80x", "\\xFF\\x80x"},                // bytes that begin no character
      {"ab\xE2\x82", "ab\\xE2\\x82"},              // a character cut at the end
      {std::string(39, 'x') + "\x1B\x1B", std::string(39, 'x') + "\\x1B…"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(kvr::excerpt(text), shown) << text;
}

}  // namespace
