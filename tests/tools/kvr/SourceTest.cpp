/*
 * Feeds small source texts to the parser and the compiler and compares what comes back with tables
 * of expected results. Accepted texts go through `parseSource` alone, and their records are turned
 * back into UTF-8 for comparison. Refused texts go through `compileSources`, which must return no
 * bytes and a single diagnostic. The last test compiles two sources together and decodes the
 * binary records, which checks key order, line numbers and rounded keys. The row names become test
 * names, so within a table they must be unique and made of letters, digits or underscores.
 */
#include "tools/kvr/Source.h"

#include <gtest/gtest.h>

#include "engine/Cp1252.h"
#include "engine/Record.h"
#include "tools/kvr/Compiler.h"

namespace {

// A paragraph as the tests write it: the key and its records' texts in UTF-8.
using Texts = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The parser's records are in Windows-1252, so they are converted here to let the tables spell
// their expectations in UTF-8. Paragraph order is kept, and a text shared by several keys appears
// once for each key.
Texts textsOf(const kvr::ParsedSource& parsed) {
  Texts texts;
  for (const kvr::Paragraph& p : parsed.paragraphs) {
    std::vector<std::string> records;
    for (const std::string& record : p.records) records.push_back(engine::cp1252ToUtf8(record));
    texts.push_back({p.key, records});
  }
  return texts;
}

struct ParseCase {
  const char* name;
  std::string source;
  Texts paragraphs;
};

// GoogleTest finds this overload through the namespace of the row type, so it must stay beside the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const ParseCase& row, std::ostream* out) {
  *out << row.name;
}

class ParseTable : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, GivesTheRecords) {
  const kvr::ParsedSource parsed = kvr::parseSource("a.kvr", GetParam().source);
  // These failures are not fatal: each diagnostic is printed, and the comparison below still runs
  // to show which records came out.
  for (const kvr::Diagnostic& d : parsed.errors) ADD_FAILURE() << kvr::toString(d);
  EXPECT_EQ(textsOf(parsed), GetParam().paragraphs);
}

// Flowing lines join into one record until something ends it. A bar starts a new record and keeps
// what follows it, so "| deux" gives " deux", and later lines still join on. A blank line, or
// several, makes the next record begin with "µ", which takes the place of the space after a bar.
// An "=" line is a record of its own, taken literally: it gets no "µ" after a blank line, and the
// line after it starts afresh. In the last row 77 + 1 + 3 characters make 81, over the 79 a record
// holds.
INSTANTIATE_TEST_SUITE_P(
    Source, ParseTable,
    testing::Values(
        ParseCase{"LinesJoinWithOneSpace", "[1]\n  un  deux \ntrois\n", {{"1", {"un deux trois"}}}},
        ParseCase{"BarLineStartsALine", "[1]\nun\n| deux\ntrois\n", {{"1", {"un", " deux trois"}}}},
        ParseCase{"BlankLineStartsAParagraph", "[1]\nun\n\n\n  \ndeux\n", {{"1", {"un", "µdeux"}}}},
        ParseCase{"BlankLineThenBarLine", "[1]\nun\n\n| deux\n", {{"1", {"un", "µdeux"}}}},
        ParseCase{"BlankLinesAroundTextIgnored",
                  "[1]\n\nun\n\n[2]\ndeux\n\n",
                  {{"1", {"un"}}, {"2", {"deux"}}}},
        ParseCase{"EqualsLineAsWritten",
                  "[1]\n=  deux  espaces\n=µpara\n=\n",
                  {{"1", {"  deux  espaces", "µpara", ""}}}},
        ParseCase{"EqualsLineEndsFlowingText",
                  "[1]\nun\n=deux\ntrois\n",
                  {{"1", {"un", "deux", "trois"}}}},
        ParseCase{"BlankLineBeforeEqualsLine", "[1]\nun\n\n=deux\n", {{"1", {"un", "deux"}}}},
        ParseCase{"BarAlone", "[1]\nun\n|\n| deux\n", {{"1", {"un", " ", " deux"}}}},
        ParseCase{"Comments", "# tête\n[1] # carte\nun\n# au milieu\ndeux\n", {{"1", {"un deux"}}}},
        ParseCase{"SeveralKeysShareTheText",
                  "[1] [2]\t[3] # trois clés\nun\n| deux\n[4][5]\ncinq\n",
                  {{"1", {"un", " deux"}},
                   {"2", {"un", " deux"}},
                   {"3", {"un", " deux"}},
                   {"4", {"cinq"}},
                   {"5", {"cinq"}}}},
        ParseCase{"CrLfAndByteOrderMark",
                  "\xEF\xBB\xBF[1]\r\nun\r\n\r\ndeux\r\n",
                  {{"1", {"un", "µdeux"}}}},
        ParseCase{"Accents",
                  "[10100000000]\nÉté, œuvre « ça » — 5 €…\n",
                  {{"10100000000", {"Été, œuvre « ça » — 5 €…"}}}},
        // The no-break space at 79 keeps "x" and "y" together: the break falls before them.
        ParseCase{"NoBreakSpaceHoldsWords",
                  "[1]\n" + std::string(77, 'a') + " x\u00A0y\n",
                  {{"1", {std::string(77, 'a'), "x\u00A0y"}}}}),
    [](const auto& row) { return std::string(row.param.name); });

struct RefusalCase {
  const char* name;
  // A list, because a key can also clash with one in another file; the diagnostic then names both
  // places.
  std::vector<kvr::SourceFile> sources;
  // The marker is three ASCII dots at the very end. The single character "…" inside a message is
  // part of the text and marks a key or word cut to 40 characters.
  std::string error;  // the whole message, or its beginning when it ends with "..."
};

void PrintTo(const RefusalCase& row, std::ostream* out) {
  *out << row.name;
}

class RefusalTable : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTable, IsReportedAtItsLineAndBuildsNothing) {
  const kvr::Compiled compiled = kvr::compileSources(GetParam().sources);
  EXPECT_TRUE(compiled.bytes.empty());
  // Must be fatal, since the next line reads the first error. One mistake gives one message even
  // when it touches several keys or lines: "[1] [2]" without text is reported for key 1 only.
  ASSERT_EQ(compiled.errors.size(), 1u);
  const std::string message = kvr::toString(compiled.errors[0]);
  const std::string& expected = GetParam().error;
  if (expected.ends_with("...")) {
    // Drops the three dots from the expected text and compares that many characters. A message
    // shorter than that is taken whole, so it fails the comparison instead of throwing.
    EXPECT_EQ(message.substr(0, expected.size() - 3), expected.substr(0, expected.size() - 3));
  } else {
    EXPECT_EQ(message, expected);
  }
}

// One character more than the 79 a record holds, and long enough to be cut at 40 when a message
// quotes it.
const std::string kLong(80, 'x');

// Columns start at 1 and count characters, not bytes: in "| é\xE9t" the two-byte "é" is column 3
// and the bad byte column 4. A key without text is reported at the key's own line, and a clash at
// the later key. Near 90102030000 neighbouring floats are 8192 apart, so 90102030405 and
// 90102030000 both become 90102030336 and cannot be told apart once stored. Forty nines exceed the
// largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Source, RefusalTable,
    testing::Values(
        RefusalCase{"NotInCodePage",
                    {{"a.kvr", "[1]\nun ☃ ici\n"}},
                    "a.kvr:2: character \"☃\" (U+2603) at column 4 cannot be written in "
                    "Windows-1252"},
        RefusalCase{"BadUtf8",
                    {{"a.kvr", "[1]\n| é\xE9t\n"}},
                    "a.kvr:2: invalid UTF-8 byte 0xE9 at column 4..."},
        RefusalCase{"ControlCharacter",
                    {{"a.kvr", "[1]\nun\tdeux\n"}},
                    "a.kvr:2: control character 0x09 at column 3..."},
        RefusalCase{"KeyNotDigits",
                    {{"a.kvr", "\n[12a]\nun\n"}},
                    "a.kvr:2: key \"12a\" is not made of decimal digits only"},
        RefusalCase{"KeyOfControlAndInvalidBytes",
                    {{"a.kvr", "[1\x1B[2J\xFF]\nun\n"}},
                    "a.kvr:1: key \"1\\x1B[2J\\xFF\" is not made of decimal digits only"},
        RefusalCase{
            "LongKeyNotDigits",
            {{"a.kvr", "[" + kLong + "]\nun\n"}},
            "a.kvr:1: key \"" + kLong.substr(0, 40) + "…\" is not made of decimal digits only"},
        RefusalCase{"LongKeyWithoutText",
                    {{"a.kvr", "[" + std::string(60, '0') + "1]\n[2]\ndeux\n"}},
                    "a.kvr:1: key " + std::string(40, '0') + "… has no text"},
        RefusalCase{"EmptyKey",
                    {{"a.kvr", "[]\nun\n"}},
                    "a.kvr:1: key \"\" is not made of decimal digits only"},
        RefusalCase{
            "NoClosingBracket", {{"a.kvr", "[12\nun\n"}}, "a.kvr:1: the key has no closing \"]\""},
        RefusalCase{
            "TextAfterKey", {{"a.kvr", "[12] un\n"}}, "a.kvr:1: unexpected text after the key..."},
        RefusalCase{"TextBetweenKeys",
                    {{"a.kvr", "[12] et [13]\nun\n"}},
                    "a.kvr:1: unexpected text after the key..."},
        RefusalCase{"BadSecondKey",
                    {{"a.kvr", "[12] [1x]\nun\n"}},
                    "a.kvr:1: key \"1x\" is not made of decimal digits only"},
        RefusalCase{"SecondKeyWithoutText",
                    {{"a.kvr", "[1] [2]\n[3]\ntrois\n"}},
                    "a.kvr:1: key 1 has no text"},
        RefusalCase{"SameKeyTwiceOnALine",
                    {{"a.kvr", "[90102000000] [90102000001]\nun\n"}},
                    "a.kvr:1: key 90102000001 rounds to the same 32-bit float..."},
        RefusalCase{"KeyBeyondFloats",
                    {{"a.kvr", "[" + std::string(40, '9') + "]\nun\n"}},
                    "a.kvr:1: key " + std::string(40, '9') + " is too large for a 32-bit float"},
        RefusalCase{"WordLongerThanRecord",
                    {{"a.kvr", "[1]\nun\ndeux " + kLong + "\n"}},
                    "a.kvr:3: \"" + kLong.substr(0, 40) +
                        "…\" is 80 characters long: more than a record holds (79)"},
        RefusalCase{"EqualsRecordTooLong",
                    {{"a.kvr", "[1]\n=" + kLong + "\n"}},
                    "a.kvr:2: a \"=\" record holds at most 79 characters, this one 80"},
        RefusalCase{"EmptyParagraph",
                    {{"a.kvr", "[1]\n# rien\n\n[2]\nun\n"}},
                    "a.kvr:1: key 1 has no text"},
        RefusalCase{
            "EmptyLastParagraph", {{"a.kvr", "[1]\nun\n[2]\n"}}, "a.kvr:3: key 2 has no text"},
        RefusalCase{"TextBeforeFirstKey",
                    {{"a.kvr", "# c\nun\ndeux\n[1]\ntrois\n"}},
                    "a.kvr:2: text before the first key"},
        RefusalCase{"MicroSignFirst",
                    {{"a.kvr", "[1]\nµm\n"}},
                    "a.kvr:2: text may not begin with \"µ\"..."},
        RefusalCase{"SameKeyTwice",
                    {{"a.kvr", "[1]\nun\n"}, {"b.kvr", "# b\n[1]\ndeux\n"}},
                    "b.kvr:2: key 1 is already used at a.kvr:1"},
        RefusalCase{
            "KeysOfOneFloat",
            {{"a.kvr", "[90102030405]\nun\n"}, {"b.kvr", "[2]\ndeux\n[90102030000]\ntrois\n"}},
            "b.kvr:3: key 90102030000 rounds to the same 32-bit float (90102030336) as key "
            "90102030405 at a.kvr:1"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Compile, SortsByFloatKeyAndNumbersLines) {
  // 10100000000 and 10101000000 round to different floats: two keys, not a collision.
  const kvr::Compiled compiled =
      kvr::compileSources({{"a.kvr", "[10101000000]\nun\n| deux\n[00000000000]\nzéro\n"},
                           {"b.kvr", "[10100000000]\ntrois\n\nquatre\n| cinq\n[9]\nneuf\n"}});
  // A refused source yields no bytes, so going on would only compare an empty list.
  ASSERT_TRUE(compiled.errors.empty());
  std::vector<std::tuple<float, float, std::string>> records;
  for (std::size_t at = 0; at < compiled.bytes.size(); at += engine::kRecordSize) {
    const engine::Record r = engine::decodeRecord(compiled.bytes.data() + at);
    // Trailing spaces are cut before comparing, while a leading one stays, as in " cinq". For a
    // text of spaces only, `find_last_not_of` gives `npos`, and adding 1 wraps to 0, which leaves
    // an empty string.
    records.emplace_back(r.key, r.line,
                         engine::cp1252ToUtf8(r.text.substr(0, r.text.find_last_not_of(' ') + 1)));
  }
  // Keys are ordered by value across both files, not by file or by spelling: 9 comes before
  // 10100000000, although it would sort after it as text. Line numbers restart at 1 for each key
  // and run on through a new paragraph. The keys are the rounded floats, so they can be compared
  // exactly.
  const std::vector<std::tuple<float, float, std::string>> expected = {
      {0.0f, 1.0f, "zéro"},
      {9.0f, 1.0f, "neuf"},
      {10099999744.0f, 1.0f, "trois"},
      {10099999744.0f, 2.0f, "µquatre"},
      {10099999744.0f, 3.0f, " cinq"},
      {10101000192.0f, 1.0f, "un"},
      {10101000192.0f, 2.0f, " deux"}};
  EXPECT_EQ(records, expected);
  // The output is records and nothing else, with no header or trailer: seven records, seven times
  // the record size.
  EXPECT_EQ(compiled.bytes.size(), expected.size() * engine::kRecordSize);
}

}  // namespace
