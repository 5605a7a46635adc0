/*
 * Checks how a paragraph is found by its key and how its records become text. The tests build a
 * small knowledge base in memory from paragraphs, each a key with one or more records, and pass it
 * to lookupParagraph. The search compares keys as floats, has to reach the first record of the
 * paragraph, and reads on until the key changes or the records end. The layout then decides how
 * the records are joined, and their first character can start a new line or paragraph.
 */
#include "engine/KnowledgeBase.h"

#include <gtest/gtest.h>

#include "CaseName.h"
#include "Fixtures.h"
#include "engine/Cp1252.h"
#include "engine/RecordSource.h"

namespace {

using engine::Layout;
using testsupport::Paragraph;

// Looks `key` up in a knowledge base made of `paragraphs`; the text comes back in UTF-8.
struct Lookup {
  bool found;
  std::string text;
};

// Expects the status Ok on every call, also for absent keys: not finding a paragraph is an
// ordinary result, told by found and not by the status. The text is converted because the base is
// in code page 1252, while the expected strings here are UTF-8.
Lookup lookUp(const std::vector<Paragraph>& paragraphs, const std::string& key,
              Layout layout = Layout::Joined) {
  const std::string bytes = testsupport::knowledgeBaseBytes(paragraphs);
  std::string out;
  const auto result = engine::lookupParagraph(engine::MemoryRecords(bytes), key, layout, out);
  EXPECT_EQ(result.status, engine::KnowledgeBaseStatus::Ok);
  return {result.found, engine::cp1252ToUtf8(out)};
}

// The keys rise and leave gaps, so that an absent key can fall before, between or after them.
const std::vector<Paragraph> kNeighbours = {
    {"10100000000", {"Lame 01"}},
    {"10300000000", {"Lame 03"}},
    {"10500000000", {"Lame 05"}},
};

class AbsentKey : public testing::TestWithParam<const char*> {};

TEST_P(AbsentKey, WritesNothingAndIsNotFound) {
  const Lookup result = lookUp(kNeighbours, GetParam());
  EXPECT_FALSE(result.found);
  EXPECT_EQ(result.text, "");
}

// One key lies before the first paragraph, two lie between paragraphs and two after the last.
// 10101000000 is another section of card 01, close to a stored key but still a different float.
INSTANTIATE_TEST_SUITE_P(Keys, AbsentKey,
                         testing::Values("00000000000", "10200000000", "10600000000", "10101000000",
                                         "99999999999"));

TEST(Lookup, FindsEveryParagraphAmongItsNeighbours) {
  for (const auto& paragraph : kNeighbours) {
    const Lookup result = lookUp(kNeighbours, paragraph.key);
    EXPECT_TRUE(result.found) << paragraph.key;
    EXPECT_EQ(result.text, paragraph.records[0] + " ");
  }
}

TEST(Lookup, BacksUpFromTheThirdLineToTheFirstOfFiveLines) {
  // Seven records: the search lands on record 4 first, the third line of the paragraph.
  const std::vector<Paragraph> paragraphs = {
      {"100", {"Avant"}},
      {"200", {"L1", "L2", "L3", "L4", "L5"}},
      {"300", {"Après"}},
  };
  // The paragraph fills records 2 to 6. From record 4 the lookup must go back to record 2 before
  // it reads forward, or the text would begin with L3; it stops at record 7, whose key is 300.
  const Lookup result = lookUp(paragraphs, "200");
  EXPECT_TRUE(result.found);
  EXPECT_EQ(result.text, "L1 L2 L3 L4 L5 ");
}

// No later key marks the end of this paragraph, so the end of the records has to.
TEST(Lookup, LastParagraphEndsAtTheEndOfTheFile) {
  const std::vector<Paragraph> paragraphs = {{"100", {"Un"}}, {"900", {"Fin", "du", "fichier"}}};
  EXPECT_EQ(lookUp(paragraphs, "900").text, "Fin du fichier ");
}

// The stored "0" and the asked "00000000000" differ as text but are both 0 as numbers, which is
// enough for a match.
TEST(Lookup, IntroductionKeyZeroFindsTheParagraphUnderZero) {
  const std::vector<Paragraph> paragraphs = {{"0", {"Bienvenue"}}, {"0010000000", {"Aide"}}};
  EXPECT_EQ(lookUp(paragraphs, "00000000000").text, "Bienvenue ");
  EXPECT_EQ(lookUp(paragraphs, "0010000000").text, "Aide ");
}

struct SameFloatCase {
  const char* name;
  const char* stored;
  const char* asked;
  bool found;
};

class FloatKey : public testing::TestWithParam<SameFloatCase> {};

TEST_P(FloatKey, KeysMatchWhenTheirFloatsAreEqual) {
  const SameFloatCase& c = GetParam();
  const Lookup result = lookUp({{c.stored, {"Texte"}}}, c.asked);
  EXPECT_EQ(result.found, c.found);
  EXPECT_EQ(result.text, c.found ? "Texte " : "");
}

// 90102030000 and 90102030405 both round to 90102030336, so either finds the other. Sections 0 and
// 1 of a card are a million apart where floats are 1024 apart, so they never match each other.
INSTANTIATE_TEST_SUITE_P(
    Keys, FloatKey,
    testing::Values(SameFloatCase{"five_finds_three", "90102030000", "90102030405", true},
                    SameFloatCase{"four_finds_three", "90102030000", "90102030400", true},
                    SameFloatCase{"three_finds_five", "90102030405", "90102030000", true},
                    SameFloatCase{"pair_is_apart", "90102030000", "90102000000", false},
                    SameFloatCase{"section_1_is_not_0", "10100000000", "10101000000", false},
                    SameFloatCase{"section_0_is_not_1", "10101000000", "10100000000", false}),
    CaseName());

struct LayoutCase {
  const char* name;
  std::vector<std::string> records;
  Layout layout;
  std::string text;
};

class RecordLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(RecordLayout, AppliesTheMarksAndTrimsEachRecord) {
  const Lookup result = lookUp({{"500", GetParam().records}}, "500", GetParam().layout);
  EXPECT_EQ(result.text, GetParam().text);
}

// Spaces at both ends of a record are dropped, those inside are kept. A leading space puts a line
// break before the text and a leading µ puts two; a record with no text counts as a leading space.
// Joined then adds one space after each record, Lines adds a line break instead. So " Deux" gives
// a break, "Deux" and a space in Joined, but a break, "Deux" and another break in Lines. A record
// of 79 characters has no padding to trim and must come through whole.
INSTANTIATE_TEST_SUITE_P(
    Marks, RecordLayout,
    testing::Values(
        LayoutCase{"letter_first", {"Texte simple   "}, Layout::Joined, "Texte simple "},
        LayoutCase{"inner_spaces_kept", {"Deux  mots"}, Layout::Joined, "Deux  mots "},
        LayoutCase{"space_starts_a_line", {"   Suite"}, Layout::Joined, "\r\nSuite "},
        LayoutCase{"all_spaces", {""}, Layout::Joined, "\r\n "},
        LayoutCase{
            "micro_starts_a_paragraph", {"µ  Autre idée  "}, Layout::Joined, "\r\n\r\nAutre idée "},
        LayoutCase{"micro_alone", {"µ"}, Layout::Joined, "\r\n\r\n "},
        LayoutCase{
            "full_record", {std::string(79, 'x')}, Layout::Joined, std::string(79, 'x') + " "},
        LayoutCase{"records_in_file_order",
                   {"Un", " Deux", "µTrois", "quatre"},
                   Layout::Joined,
                   "Un \r\nDeux \r\n\r\nTrois quatre "},
        LayoutCase{"lines_a_record_a_line",
                   {"Un", " Deux", "µTrois", "quatre  "},
                   Layout::Lines,
                   "Un\r\n\r\nDeux\r\n\r\n\r\nTrois\r\nquatre\r\n"},
        LayoutCase{"lines_all_spaces", {"", "Fin"}, Layout::Lines, "\r\n\r\nFin\r\n"},
        LayoutCase{"lines_full_record",
                   {std::string(79, 'x')},
                   Layout::Lines,
                   std::string(79, 'x') + "\r\n"}),
    CaseName());

TEST(Lookup, ReadsEveryParagraphOfALargeBase) {
  std::vector<Paragraph> paragraphs;
  for (int i = 0; i < 500; ++i) {
    // Keys run from 100 to 1098 in steps of two, which leaves the odd numbers absent. They rise as
    // numbers but not as text, where "1000" comes before "998", so a search comparing text would
    // go astray.
    const std::string key = std::to_string(100 + 2 * i);
    // Paragraphs take 1, 2, 3 or 4 records in turn, 1250 in all, so the search lands on first,
    // middle and last records. Each record carries its key, so text from a neighbour would show.
    paragraphs.push_back({key, std::vector<std::string>(1 + i % 4, "k" + key)});
  }
  const std::string bytes = testsupport::knowledgeBaseBytes(paragraphs);
  const engine::MemoryRecords base(bytes);
  for (const auto& paragraph : paragraphs) {
    std::string out;
    const auto result = engine::lookupParagraph(base, paragraph.key, Layout::Joined, out);
    ASSERT_TRUE(result.found);
    EXPECT_FALSE(result.damaged) << paragraph.key;
    std::string expected;
    for (const auto& text : paragraph.records) expected += text + " ";
    ASSERT_EQ(out, expected) << paragraph.key;
    std::string absent;
    // The odd number after each key is looked up as well, up to 1099, which lies past the last
    // paragraph. It must be absent without the base being reported as damaged, and leave the
    // output empty.
    const std::string between = std::to_string(std::stoi(paragraph.key) + 1);
    const auto none = engine::lookupParagraph(base, between, Layout::Joined, absent);
    EXPECT_FALSE(none.found);
    EXPECT_FALSE(none.damaged) << between;
    EXPECT_EQ(absent, "");
  }
}

}  // namespace
