// The reading cycle, composed in memory: open, lookups, collect; then the run's readings made
// with it: the two sections of a card, the reading of one position, the viewer's general
// meaning, and the problems told once. ReadingFilesTest holds what only files on disk can show.

#include <gtest/gtest.h>

#include <functional>

#include "CaseName.h"
#include "Fixtures.h"
#include "engine/Keys.h"
#include "engine/Lancement.h"
#include "engine/ReadingStore.h"

namespace {

using engine::Lancement;
using testsupport::Paragraph;

// Drives readings composed in memory and compares whole output strings, so a lost trailing space
// or an extra line break fails a test. The fixtures turn lists of paragraphs, each a key with its
// records, into a bare cycle or a whole run. On a cycle, an open starts a reading, lookups and
// writes append to it, and a collect under the same name returns the text and ends it. On a run,
// the deck is built first, then positions receive deck slots, then a position is read or a card's
// meaning is shown.
const std::vector<Paragraph> kTexts = {
    {"100", {"abc"}},
    {"200", {"Un", " Deux", "µTrois"}},
    {"300", {"Lame œuvre à l’été € µ"}},
};

// Collects every problem reported by `lancement` into `problems`.
void listen(Lancement& lancement, std::vector<engine::Problem>& problems) {
  // The listener keeps a reference to `problems`, so the vector must still be alive whenever
  // `lancement` reports something.
  lancement.problems().listen([&problems](const engine::Problem& p) { problems.push_back(p); });
}

struct CollectCase {
  const char* name;
  engine::Layout layout;
  std::vector<std::string> keys;
  std::string buffer;   // what a game's collection gives
  std::string textBox;  // what the viewer's collection appends
};

class Collect : public testing::TestWithParam<CollectCase> {};

// Runs the same lookups twice, once for each form of collect, because the two place line breaks
// differently: the returned buffer has one before each line, the text box one after each line.
TEST_P(Collect, ReadsTheReadingBackLineByLine) {
  const CollectCase& c = GetParam();
  testsupport::CycleRun run = testsupport::memoryCycle(kTexts);
  engine::ReadingCycle& cycle = run.cycle;
  cycle.open("texte.txt");
  for (const auto& key : c.keys) cycle.lookUp(key, c.layout);
  EXPECT_EQ(cycle.collect("texte.txt"), c.buffer);

  // Starting from text that is already there shows that this form of collect appends, and that it
  // puts no break between the old text and the first new line.
  std::string textBox = "ancien";
  cycle.open("signif.txt");
  for (const auto& key : c.keys) cycle.lookUp(key, c.layout);
  cycle.collect("signif.txt", textBox);
  EXPECT_EQ(textBox, "ancien" + c.textBox);
}

// A joined record is followed by a space, a record in Lines by a line break. A leading space in a
// record adds one break and a leading µ adds two. So the records of "200" are separated by one and
// two breaks when joined, but by 1 + 1 = 2 and 1 + 2 = 3 in Lines. The µ inside the record of
// "300" is plain text. A reading with nothing in it gives an empty string, without even the
// leading break.
INSTANTIATE_TEST_SUITE_P(
    Files, Collect,
    testing::Values(
        CollectCase{
            "one_line_without_break", engine::Layout::Joined, {"100"}, "\r\nabc ", "abc \r\n"},
        CollectCase{"empty_file", engine::Layout::Joined, {}, "", ""},
        CollectCase{"absent_key", engine::Layout::Joined, {"999"}, "", ""},
        CollectCase{"marks_make_lines",
                    engine::Layout::Joined,
                    {"200"},
                    "\r\nUn \r\nDeux \r\n\r\nTrois ",
                    "Un \r\nDeux \r\n\r\nTrois \r\n"},
        CollectCase{"two_lookups_run_on",
                    engine::Layout::Joined,
                    {"100", "100"},
                    "\r\nabc abc ",
                    "abc abc \r\n"},
        CollectCase{"lines_a_record_a_line",
                    engine::Layout::Lines,
                    {"200"},
                    "\r\nUn\r\n\r\nDeux\r\n\r\n\r\nTrois",
                    "Un\r\n\r\nDeux\r\n\r\n\r\nTrois\r\n"},
        CollectCase{"lines_of_two_lookups",
                    engine::Layout::Lines,
                    {"100", "100"},
                    "\r\nabc\r\nabc",
                    "abc\r\nabc\r\n"},
        CollectCase{"windows_1252_decoded",
                    engine::Layout::Joined,
                    {"300"},
                    "\r\nLame œuvre à l’été € µ ",
                    "Lame œuvre à l’été € µ \r\n"}),
    CaseName());

TEST(ReadingCycle, LookUpSaysWhetherTheKeyIsThere) {
  testsupport::CycleRun run = testsupport::memoryCycle(kTexts);
  run.cycle.open("texte.txt");
  EXPECT_TRUE(run.cycle.lookUp("100"));
  EXPECT_FALSE(run.cycle.lookUp("999"));
  EXPECT_TRUE(run.cycle.lookUp("200", engine::Layout::Lines));
  // "20" is the beginning of "200", so a lookup that matched prefixes would wrongly answer true
  // here.
  EXPECT_FALSE(run.cycle.lookUp("20"));
  // The two failed lookups leave no trace. The layout belongs to each lookup, not to the reading:
  // "abc" was joined and ends in a space, so "Un" continues on its line although its own paragraph
  // is laid out in Lines.
  EXPECT_EQ(run.cycle.collect("texte.txt"), "\r\nabc Un\r\n\r\nDeux\r\n\r\n\r\nTrois");
}

struct ComposeCase {
  const char* name;
  std::function<void(engine::ReadingCycle&)> steps;  // after the reading is opened
  std::string buffer;
};

class Compose : public testing::TestWithParam<ComposeCase> {};

// The steps receive a cycle whose reading is already open under "texte.txt", and the collect uses
// that same name. A step that opens another name would make the collect come back empty.
TEST_P(Compose, GivesWhatTheStepsWrote) {
  testsupport::CycleRun run = testsupport::memoryCycle({{"100", {"abc"}},
                                                        {"10500000000", {"Lame 05"}},
                                                        {"10501000000", {"Sens 05"}},
                                                        {"10701000000", {"Sens 07"}}});
  run.cycle.open("texte.txt");
  GetParam().steps(run.cycle);
  EXPECT_EQ(run.cycle.collect("texte.txt"), GetParam().buffer);
}

// In the first row the empty card number still writes the break between its two absent sections,
// which makes one empty line. Card 05 gives "Lame 05 ", a break and "Sens 05 "; card 07 gives only
// the break and "Sens 07 ". The collected lines are therefore "", "Lame 05 ", "Sens 05 " and "Sens
// 07 ", each with a break in front.
INSTANTIATE_TEST_SUITE_P(
    Steps, Compose,
    testing::Values(ComposeCase{"card_sections_zero_and_one_with_a_line_break_between",
                                [](engine::ReadingCycle& cycle) {
                                  cycle.writeCardSections("");  // no card
                                  cycle.writeCardSections("05");
                                  cycle.writeCardSections("07");  // no section 0
                                },
                                "\r\n\r\nLame 05 \r\nSens 05 \r\nSens 07 "},
                    ComposeCase{"opening_again_releases_the_reading_left_open",
                                [](engine::ReadingCycle& cycle) {
                                  // This text must be missing from the result: the second open
                                  // drops it even though it uses the same name.
                                  cycle.lookUp("100");
                                  cycle.open("texte.txt");
                                  cycle.lookUp("10501000000");
                                },
                                "\r\nSens 05 "},
                    ComposeCase{"fixed_text_in_windows_1252",
                                [](engine::ReadingCycle& cycle) {
                                  // Fixed text has to come back with its accents and its €
                                  // unchanged, and a lookup after it continues on the same line.
                                  cycle.write("Sens général : € ");
                                  cycle.lookUp("100");
                                },
                                "\r\nSens général : € abc "}),
    CaseName());

// The menu's texts come a record a line; the same records in the games' layout run on.
TEST(ReadingCycle, IntroductionInLinesIsARecordALine) {
  const std::vector<std::string> records = {"Bienvenue dans le jeu.",
                                            "Deuxième ligne d'introduction.", "Troisième ligne."};
  // The second paragraph directly follows the introduction, so a lookup that ran past the end of
  // its paragraph would show "Après" in the result.
  Lancement lancement = testsupport::memoryRun(
      {{std::string(engine::kIntroductionKey), records}, {"10000001", {"Après"}}});
  EXPECT_EQ(lancement.LookupText(engine::kIntroductionKey, engine::Layout::Lines),
            "\r\nBienvenue dans le jeu.\r\nDeuxième ligne d'introduction.\r\nTroisième ligne.");
  EXPECT_EQ(lancement.LookupText(engine::kIntroductionKey, engine::Layout::Joined),
            "\r\nBienvenue dans le jeu. Deuxième ligne d'introduction. Troisième ligne. ");
}

// With no reading open, a lookup still answers whether the key exists, but its text is dropped. It
// is not kept for the next open, which starts empty.
TEST(ReadingCycle, LookupWithNoReadingOpenWritesNowhere) {
  testsupport::CycleRun run = testsupport::memoryCycle(kTexts);
  EXPECT_TRUE(run.cycle.lookUp("100"));
  run.cycle.open("texte.txt");
  EXPECT_EQ(run.cycle.collect("texte.txt"), "");
}

// A collect under the wrong name is not a harmless miss: it ends the reading, so the text cannot
// be fetched afterwards under the right name either.
TEST(ReadingCycle, CollectingUnderAnotherNameGivesNothingAndEndsTheReading) {
  testsupport::CycleRun run = testsupport::memoryCycle(kTexts);
  run.cycle.open("texte.txt");
  run.cycle.lookUp("100");
  EXPECT_EQ(run.cycle.collect("autre.txt"), "");
  EXPECT_EQ(run.cycle.collect("texte.txt"), "");
}

// --- The two sections of a card, the reading of a position and the viewer's general meaning.

// Texts for every card, from card 01, but card 09 has none and card 07 no section 0; the
// introduction; and pair meetings 03 04 and 05 06.
std::vector<Paragraph> cardTexts() {
  std::vector<Paragraph> paragraphs = testsupport::namedCardTexts();
  // Three paragraphs a card, from card 01.
  paragraphs.erase(paragraphs.begin() + 3 * 8, paragraphs.begin() + 3 * 9);
  // Card 07 starts at index 3 * 6 = 18. Card 09, at indexes 24 to 26, has to be erased before it:
  // taking out 18 first would move card 09 down to 23 and its range would then hit the wrong
  // paragraphs.
  paragraphs.erase(paragraphs.begin() + 3 * 6);
  paragraphs.push_back({"0", {"Intro"}});
  // The digits after the 9 are the two card numbers, here 03 then 04. The rows that expect a
  // meeting lay these cards side by side in that order.
  paragraphs.push_back({"90304000000", {"Paire 03 04"}});
  paragraphs.push_back({"90506000000", {"Paire 05 06"}});
  return paragraphs;
}

struct SectionsCase {
  const char* name;
  int position;  // deck slot, in a deck in card order
  std::string buffer;
};

class WriteCardSections : public testing::TestWithParam<SectionsCase> {};

// Position 4 is read while positions 1 to 3 were never set, so reading one position must not
// depend on the others. Without a range of meetings the result holds the two sections alone.
TEST_P(WriteCardSections, WritesSectionZeroALineBreakAndSectionOne) {
  Lancement lancement = testsupport::memoryRun(cardTexts());
  lancement.BuildDeck(1);
  lancement.SetPosition(4, GetParam().position);
  EXPECT_EQ(lancement.ReadPosition(4, 0), GetParam().buffer);
}

// The break between the sections is written even when a section is missing. With both missing, the
// reading is that break alone, which counts as one empty line and gives "\r\n". With section 0
// missing, an empty line comes before "Sens 07 ", hence two breaks.
INSTANTIATE_TEST_SUITE_P(
    Cards, WriteCardSections,
    testing::Values(SectionsCase{"both_sections", 5, "\r\nLame 05 \r\nSens 05 "},
                    SectionsCase{"section_zero_absent", 7, "\r\n\r\nSens 07 "},
                    SectionsCase{"no_text", 9, "\r\n"}, SectionsCase{"no_card", 0, "\r\n"}),
    CaseName());

// The expected text is built from the face found in each slot, so the test holds for whatever
// order the shuffle gives. Position 2 is used again for each slot, which also requires a later
// SetPosition to replace the earlier one.
TEST(WriteCardSections, FollowsTheCardOfTheSlotInAShuffledDeck) {
  Lancement lancement = testsupport::memoryRun(cardTexts());
  lancement.BuildDeck(0);
  for (int slot = 1; slot <= engine::kCardCount; ++slot) {
    const std::string number = engine::twoDigitNumber(lancement.FaceOf(slot).number);
    // These two cards lack texts in cardTexts, so the two-section pattern below does not apply to
    // them.
    if (number == "07" || number == "09") continue;
    lancement.SetPosition(2, slot);
    EXPECT_EQ(lancement.ReadPosition(2, 0), "\r\nLame " + number + " \r\nSens " + number + " ");
  }
}

const std::string kMeetingsHeading = "\r\nSignification de rencontres de lames :\r\n";

struct PositionCase {
  const char* name;
  // The element at index 0 is position 1. A 0 in the list is a position without a card.
  std::vector<int> positions;  // positions 1 on, deck slots of a deck in card order
  int k;
  int meetingsFirst;  // the first of the five positions whose meetings are read, 0 for none
  std::string reading;
};

const std::string& readPosition(Lancement& lancement, const PositionCase& c) {
  // The range includes both ends: a first position of 12 covers 12 to 16. It is a local passed by
  // address, so it serves for the duration of the call only, and a null pointer asks for no
  // meetings at all.
  const engine::PositionRange meetings{c.meetingsFirst, c.meetingsFirst + 4};
  return lancement.ReadPosition(c.k, c.meetingsFirst != 0 ? &meetings : nullptr);
}

class ReadPosition : public testing::TestWithParam<PositionCase> {
 protected:
  // Lays out the row's positions in a deck in card order.
  static void deal(Lancement& lancement) {
    lancement.BuildDeck(1);
    testsupport::setPositions(lancement, GetParam().positions);
  }
};

// The listener is attached before the reading, so the last check also shows that a card without
// text or a run without meetings is not reported as a problem.
TEST_P(ReadPosition, GivesTheReadingThatTheGamesShow) {
  const PositionCase& c = GetParam();
  Lancement lancement = testsupport::memoryRun(cardTexts());
  deal(lancement);
  std::vector<engine::Problem> problems;
  listen(lancement, problems);
  const std::string& reading = readPosition(lancement, c);
  EXPECT_EQ(reading, c.reading);
  EXPECT_TRUE(problems.empty());
}

// In "run_of_the_question_complements", positions 12 to 16 hold slots 14, 13, 3, 5 and 6, so the
// pair 05 06 is found. Card 03 is among them, but 04 lies at position 4, outside the range, so
// "Paire 03 04" must not appear. In "run_without_meeting", positions 6 to 10 hold 1, 11, 21, 2 and
// 12, which have no pair text, and a fixed sentence takes its place.
INSTANTIATE_TEST_SUITE_P(
    Positions, ReadPosition,
    testing::Values(
        PositionCase{"card_alone", {3}, 1, 0, "\r\nLame 03 \r\nSens 03 "},
        PositionCase{"card_without_text", {9}, 1, 0, "\r\n"},
        PositionCase{"run_with_a_meeting",
                     {1, 2, 3, 4, 5},
                     5,
                     1,
                     "\r\nLame 05 \r\nSens 05 " + kMeetingsHeading + "Paire 03 04 "},
        PositionCase{"run_without_meeting",
                     {0, 0, 0, 0, 0, 1, 11, 21, 2, 12},
                     10,
                     6,
                     "\r\nLame 12 \r\nSens 12 " + kMeetingsHeading +
                         "Il n'y a pas de rencontres particulières."},
        PositionCase{"run_of_the_question_complements",
                     {1, 2, 0, 4, 5, 6, 7, 8, 9, 10, 0, 14, 13, 3, 5, 6},
                     16,
                     12,
                     "\r\nLame 06 \r\nSens 06 " + kMeetingsHeading + "Paire 05 06 "},
        PositionCase{
            "meetings_only_when_asked", {1, 2, 3, 4, 5}, 5, 0, "\r\nLame 05 \r\nSens 05 "}),
    CaseName());

struct MeaningCase {
  const char* name;
  int slot;
  std::string text;
};

class ShowCardMeaning : public testing::TestWithParam<MeaningCase> {};

// The text box starts with other content to show that this call replaces it, whereas the cycle's
// own collect into a string appends.
TEST_P(ShowCardMeaning, ReplacesTheViewerTextWithTheThreeSections) {
  Lancement lancement = testsupport::memoryRun(cardTexts());
  lancement.BuildDeck(1);
  std::string textBox = "saisi par l'utilisateur";
  lancement.ShowCardMeaning(GetParam().slot, textBox);
  EXPECT_EQ(textBox, GetParam().text);
}

// Here sections 0 and 1 run on after the heading, without the break that a position's reading puts
// between them; the break comes before section 2. When there is no text, the heading and that
// break remain, and the break does not produce a second, empty line.
INSTANTIATE_TEST_SUITE_P(
    Cards, ShowCardMeaning,
    testing::Values(MeaningCase{"first_card", 1,
                                "Sens général de la lame : Lame 01 Sens 01 \r\nConseil 01 \r\n"},
                    MeaningCase{"last_card", 27,
                                "Sens général de la lame : Lame 27 Sens 27 \r\nConseil 27 \r\n"},
                    MeaningCase{"section_zero_absent", 7,
                                "Sens général de la lame : Sens 07 \r\nConseil 07 \r\n"},
                    MeaningCase{"no_text", 9, "Sens général de la lame : \r\n"},
                    MeaningCase{"no_such_slot", 0, "Sens général de la lame : \r\n"}),
    CaseName());

// --- Problems, told once a run.

const engine::Problem kMissingBase{engine::ProblemKind::KnowledgeBaseMissing, "kvr.dir"};

// A run whose knowledge base cannot be opened.
Lancement runWithoutBase() {
  // An opener that returns null stands for a base that cannot be opened. The memory store keeps
  // the disk out of these tests, so the problems come from the base and the pictures alone.
  return Lancement(
      testsupport::seededRandom(),
      [](const std::filesystem::path&) -> std::unique_ptr<engine::RecordSource> { return nullptr; },
      std::make_unique<engine::MemoryReadings>());
}

TEST(Problems, EachKindAndSubjectIsToldOnceARun) {
  Lancement lancement = runWithoutBase();
  std::vector<engine::Problem> problems;
  listen(lancement, problems);
  // Card pictures that cannot be read, as the windows report them.
  lancement.PictureUnreadable("kvr05.jpg", "vide");
  // Same kind and same subject as the call before: the new reason does not make it a new problem,
  // and the first reason is the one that was told.
  lancement.PictureUnreadable("kvr05.jpg", "autre raison");
  lancement.PictureUnreadable("kvr06.jpg", "vide");

  lancement.BuildDeck(1);
  lancement.SetPosition(1, 1);
  for (int reading = 0; reading < 2; ++reading) EXPECT_EQ(lancement.ReadPosition(1, 0), "\r\n");
  // The vectors are compared whole, so the order of the reports, their details and the absence of
  // repeats are checked together. The two readings add a single entry for the base.
  const std::vector<engine::Problem> told{
      {engine::ProblemKind::CardPictureUnreadable, "kvr05.jpg", "vide"},
      {engine::ProblemKind::CardPictureUnreadable, "kvr06.jpg", "vide"},
      kMissingBase,
  };
  EXPECT_EQ(problems, told);
}

// A problem counts as told only once a listener has received it. If the first, unheard reading
// marked it as told, the vector would stay empty; if it were never marked, the two later readings
// would add two entries.
TEST(Problems, BeforeSomeoneListensAreToldWhenTheyComeUpAgain) {
  Lancement lancement = runWithoutBase();
  lancement.BuildDeck(1);
  lancement.SetPosition(1, 1);
  lancement.ReadPosition(1, 0);  // heard by no one: not yet told
  std::vector<engine::Problem> problems;
  listen(lancement, problems);
  lancement.ReadPosition(1, 0);
  lancement.ReadPosition(1, 0);
  // The assertion stops the test here when the vector is empty, before its first element is read.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].kind, engine::ProblemKind::KnowledgeBaseMissing);
}

}  // namespace
