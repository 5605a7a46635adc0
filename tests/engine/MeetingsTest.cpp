/*
 * Checks how neighbouring cards are turned into lookup keys and how the texts found are strung
 * together under one heading. The table-driven cases build a knowledge base in memory and hand
 * writeMeetings two callbacks, one that looks a key up and one that takes fixed text; both append
 * to the same Windows-1252 bytes, so the result shows the order of writing. The recorded keys show
 * which runs were tried and where the search stopped. The later tests reach the same search
 * through a file path and through Lancement::ReadPosition, where a range of positions chooses the
 * run.
 */
#include "engine/Meetings.h"

#include <gtest/gtest.h>

#include "CaseName.h"
#include "Fixtures.h"
#include "engine/Cp1252.h"
#include "engine/KnowledgeBase.h"
#include "engine/Lancement.h"
#include "engine/RecordSource.h"

namespace {

using testsupport::Paragraph;

const std::string kHeading = "\r\nSignification de rencontres de lames :\r\n";
// Written only when the search ends with nothing found; a single pair is enough to leave it out.
const std::string kClosing = "Il n'y a pas de rencontres particulières.\r\n";

struct MeetingCase {
  const char* name;
  std::vector<std::string> cards;  // a run of five as the games read it, or shorter
  std::vector<Paragraph> texts;
  std::string expected;              // UTF-8
  // Misses are listed too, so the last key shows where the search stopped.
  std::vector<std::string> lookups;  // keys looked up, in order
};

class Meetings : public testing::TestWithParam<MeetingCase> {};

TEST_P(Meetings, LooksUpTheRunsInOrderAndStopsOnALongRun) {
  const MeetingCase& c = GetParam();
  // The ordinary card texts share the base with the meeting texts, so a lookup has to pick its
  // record out from among others.
  std::vector<Paragraph> paragraphs = testsupport::namedCardTexts();
  paragraphs.insert(paragraphs.end(), c.texts.begin(), c.texts.end());
  const std::string base = testsupport::knowledgeBaseBytes(paragraphs);
  const engine::MemoryRecords records(base);

  std::vector<std::string> lookups;
  std::string bytes;
  engine::writeMeetings(
      c.cards,
      [&](const std::string& key) {
        lookups.push_back(key);
        // A found text is appended to bytes right behind what is already there, and the returned
        // flag is what lets writeMeetings decide whether to go on.
        return engine::lookupParagraph(records, key, engine::Layout::Joined, bytes).found;
      },
      [&](std::string_view text) { bytes += *engine::utf8ToCp1252(text); });
  EXPECT_EQ(engine::cp1252ToUtf8(bytes), c.expected);
  EXPECT_EQ(lookups, c.lookups);
  // meetingsText has to give the same bytes from the records alone, without callbacks from the
  // caller.
  EXPECT_EQ(engine::meetingsText(records, c.cards), bytes);
}

const std::vector<std::string> kCards = {"01", "02", "03", "04", "05"};
// A key is a 9, then two digits per card, filled up with zeros to five cards. From each card the
// longest run comes first: runs of 5, 4, 3 and 2 from the first card, then 4, 3 and 2 from the
// second, 3 and 2 from the third, and the last pair, ten keys in all.
const std::vector<std::string> kAllTenLookups = {
    "90102030405", "90102030400", "90102030000", "90102000000", "90203040500",
    "90203040000", "90203000000", "90304050000", "90304000000", "90405000000"};

// A run shorter than five: from each card on, its runs of three and two as far as it reaches.
const std::vector<std::string> kThree = {"07", "12", "21"};
// The same order for 07 12 21: the run of three, then its two pairs.
const std::vector<std::string> kThreeLookups = {"90712210000", "90712000000", "91221000000"};

// A text found for three or more cards ends the search; a pair lets it go on. The five-card key
// 90102030405 already finds a text stored under 90102030000, its first three cards, but not one
// stored under 90102000000. An empty card breaks the run instead of being closed up: 01, none, 03,
// 04, 05 tries nothing from 01, and 07, none, 21 tries nothing at all. Each stored line is
// followed by a space, and one that begins with a space starts on a new line.
INSTANTIATE_TEST_SUITE_P(
    Runs, Meetings,
    testing::Values(
        MeetingCase{"none", kCards, {}, kHeading + kClosing, kAllTenLookups},
        MeetingCase{"five_cards_end_the_search",
                    kCards,
                    {{"90102030405", {"Cinq"}}, {"90405000000", {"Paire45"}}},
                    kHeading + "Cinq ",
                    {"90102030405"}},
        MeetingCase{"three_card_text_found_by_the_five_card_key",
                    kCards,
                    {{"90102030000", {"Trio123"}}},
                    kHeading + "Trio123 ",
                    {"90102030405"}},
        MeetingCase{"two_pairs_no_closing_line",
                    kCards,
                    {{"90102000000", {"Paire12"}}, {"90405000000", {"Paire45"}}},
                    kHeading + "Paire12 Paire45 ",
                    kAllTenLookups},
        MeetingCase{"pairs_never_end_the_search",
                    kCards,
                    {{"90102000000", {"Paire12"}},
                     {"90203000000", {"Paire23"}},
                     {"90304000000", {"Paire34"}},
                     {"90405000000", {"Paire45"}}},
                    kHeading + "Paire12 Paire23 Paire34 Paire45 ",
                    kAllTenLookups},
        MeetingCase{"pair_then_run_of_three_ends",
                    kCards,
                    {{"90102000000", {"Paire12"}},
                     {"90203040000", {"Trio234", " suite"}},
                     {"90405000000", {"Paire45"}}},
                    kHeading + "Paire12 Trio234 \r\nsuite ",
                    {"90102030405", "90102030400", "90102030000", "90102000000", "90203040500"}},
        MeetingCase{"run_of_three_from_the_third_card",
                    {"07", "01", "02", "03", "09"},
                    {{"90203090000", {"Trio"}}, {"90309000000", {"Paire39"}}},
                    kHeading + "Trio ",
                    {"90701020309", "90701020300", "90701020000", "90701000000", "90102030900",
                     "90102030000", "90102000000", "90203090000"}},
        MeetingCase{"position_without_card_is_skipped",
                    {"01", "", "03", "04", "05"},
                    {{"90102000000", {"Paire12"}}, {"90304000000", {"Paire34"}}},
                    kHeading + "Paire34 ",
                    {"90304050000", "90304000000", "90405000000"}},
        MeetingCase{"no_cards_at_the_ends_and_nothing_found",
                    {"", "02", "03", "04", ""},
                    {},
                    kHeading + kClosing,
                    {"90203040000", "90203000000", "90304000000"}},
        MeetingCase{"three_none", kThree, {}, kHeading + kClosing, kThreeLookups},
        MeetingCase{"three_card_key_ends_the_search",
                    kThree,
                    {{"90712210000", {"Trio"}}, {"90712000000", {"Paire"}}},
                    kHeading + "Trio ",
                    {"90712210000"}},
        MeetingCase{"three_then_both_pairs",
                    kThree,
                    {{"90712000000", {"PaireA"}}, {"91221000000", {"PaireB"}}},
                    kHeading + "PaireA PaireB ",
                    kThreeLookups},
        MeetingCase{"three_second_pair_only",
                    kThree,
                    {{"91221000000", {"PaireB"}}},
                    kHeading + "PaireB ",
                    kThreeLookups},
        MeetingCase{"three_with_an_empty_middle",
                    {"07", "", "21"},
                    {{"90721000000", {"Jamais"}}},
                    kHeading + kClosing,
                    {}},
        MeetingCase{"two_is_its_pair", {"07", "12"}, {}, kHeading + kClosing, {"90712000000"}},
        MeetingCase{"one_card_has_no_run", {"07"}, {}, kHeading + kClosing, {}},
        MeetingCase{"four_cards",
                    {"01", "02", "03", "04"},
                    {{"90203040000", {"Trio234"}}},
                    kHeading + "Trio234 ",
                    {"90102030400", "90102030000", "90102000000", "90203040000"}}),
    CaseName());

TEST(Meetings, FileTextIsWindows1252) {
  // With no records, the heading and the closing line remain, and è is the single byte E8.
  EXPECT_EQ(engine::meetingsText(engine::MemoryRecords(""), kCards),
            "\r\nSignification de rencontres de lames :\r\n"
            "Il n'y a pas de rencontres particuli\xE8res.\r\n");
}

TEST(Meetings, AFileThatCannotBeOpenedHasNone) {
  const testsupport::ScratchDirectory dir;
  // A file that cannot be opened counts as a base without records, so the reader gets the closing
  // line and no error.
  EXPECT_EQ(engine::meetingsText("absent.dir", kCards),
            engine::meetingsText(engine::MemoryRecords(""), kCards));
  testsupport::writeKnowledgeBase("kvr.dir", {{"90102030405", {"Cinq"}}});
  EXPECT_EQ(engine::meetingsText("kvr.dir", kCards),
            "\r\nSignification de rencontres de lames :\r\nCinq ");
}

TEST(LookupMeetings, ReadsTheFivePositionsFromFirst) {
  std::vector<Paragraph> paragraphs = testsupport::namedCardTexts();
  paragraphs.push_back({"90304000000", {"Paire34 é"}});
  engine::Lancement lancement = testsupport::memoryRun(paragraphs);
  lancement.BuildDeck(1);
  // Positions 6 to 10 hold cards 01 to 05, the Cross's complements; 11 holds a stranger.
  for (int k = 6; k <= 10; ++k) lancement.SetPosition(k, k - 5);
  lancement.SetPosition(11, 9);
  const engine::PositionRange complements{6, 10};
  // The text of the card at position 10 comes first, then the meetings of the whole range.
  EXPECT_EQ(lancement.ReadPosition(10, &complements),
            "\r\nLame 05 \r\nSens 05 \r\nSignification de rencontres de "
            "lames :\r\nPaire34 é ");
}

TEST(LookupMeetings, ReadsARunOfThree) {
  std::vector<Paragraph> paragraphs = testsupport::namedCardTexts();
  paragraphs.push_back({"90203040000", {"Trio"}});
  paragraphs.push_back({"90102000000", {"Paire12"}});
  engine::Lancement lancement = testsupport::memoryRun(paragraphs);
  lancement.BuildDeck(1);
  for (int k = 1; k <= 4; ++k) lancement.SetPosition(k, k);
  // Positions 2 to 4 only: the pair of cards 01 02 lies outside the run.
  const engine::PositionRange run{2, 4};
  // The run is 02 03 04, whose first key finds the trio. Had position 1 been read as well, the
  // pair 01 02 would have been found earlier and written before it.
  EXPECT_EQ(lancement.ReadPosition(4, &run),
            "\r\nLame 04 \r\nSens 04 \r\nSignification de rencontres de lames :\r\nTrio ");
}

TEST(LookupMeetings, PositionsPastSixteenHoldNoCard) {
  // "91500000000" is what a run of card 15 and a missing card would give.
  engine::Lancement lancement =
      testsupport::memoryRun({{"91415000000", {"Paire"}}, {"91500000000", {"Seule"}}});
  lancement.BuildDeck(1);
  std::vector<int> positions(engine::kPositionCount, 14);
  // Positions 13 to 15 hold card 14 and position 16 card 15, so 91415000000 is the one stored pair
  // the run can form.
  positions.back() = 15;
  testsupport::setPositions(lancement, positions);
  // Positions 13 to 17: 17 does not exist. Card 14 has no sections: a line break alone.
  const engine::PositionRange pastTheEnd{13, 17};
  EXPECT_EQ(lancement.ReadPosition(13, &pastTheEnd),
            "\r\n\r\n\r\nSignification de rencontres de lames :\r\nPaire ");
}

}  // namespace
