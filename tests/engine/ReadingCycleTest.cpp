// The reading cycle of the shared module, composed in memory: open, lookups, collect; the two
// sections of a card, the reading of one position, the viewer's general meaning, and the
// problems told once. ReadingFilesTest holds what only files on disk can show.

#include <gtest/gtest.h>

#include <functional>

#include "CaseName.h"
#include "Fixtures.h"
#include "engine/Lancement.h"
#include "engine/ReadingStore.h"

namespace {

using engine::Lancement;
using testsupport::Paragraph;

const std::vector<Paragraph> kTexts = {
    {"100", {"abc"}},
    {"200", {"Un", " Deux", "µTrois"}},
    {"300", {"Lame œuvre à l’été € µ"}},
};

// Collects every problem reported by `lancement` into `problems`.
void listen(Lancement& lancement, std::vector<std::string>& problems) {
  lancement.ReportProblem = [&problems](const std::string& m) { problems.push_back(m); };
}

struct CollectCase {
  const char* name;
  std::string fileName;
  std::vector<std::string> keys;
  std::string buffer;   // ReadingBuffer after a game's collection
  std::string textBox;  // what the viewer's collection appends
};

class Collect : public testing::TestWithParam<CollectCase> {};

TEST_P(Collect, ReadsTheReadingBackLineByLine) {
  const CollectCase& c = GetParam();
  Lancement lancement = testsupport::memoryRun(kTexts);
  lancement.ReadingFileName = c.fileName;
  int found = 0;
  lancement.ReadingBuffer = "ancien";
  lancement.OpenReadingFile(c.fileName);
  for (const auto& key : c.keys) lancement.LookupKey(lancement.KnowledgeBaseName, key, found);
  lancement.CollectReadingFile(c.fileName);
  EXPECT_EQ(lancement.ReadingBuffer, c.buffer);

  std::string textBox = "ancien";
  lancement.ReadingBuffer = "ancien";
  lancement.OpenReadingFile(c.fileName);
  for (const auto& key : c.keys) lancement.LookupKey(lancement.KnowledgeBaseName, key, found);
  lancement.CollectReadingFile(c.fileName, textBox);
  EXPECT_EQ(textBox, "ancien" + c.textBox);
  EXPECT_EQ(lancement.ReadingBuffer, "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, Collect,
    testing::Values(
        CollectCase{"one_line_without_break", "texte.txt", {"100"}, "\r\nabc ", "abc \r\n"},
        CollectCase{"empty_file", "texte.txt", {}, "", ""},
        CollectCase{"absent_key", "texte.txt", {"999"}, "", ""},
        CollectCase{"marks_make_lines",
                    "texte.txt",
                    {"200"},
                    "\r\nUn \r\nDeux \r\n\r\nTrois ",
                    "Un \r\nDeux \r\n\r\nTrois \r\n"},
        CollectCase{
            "two_lookups_run_on", "texte.txt", {"100", "100"}, "\r\nabc abc ", "abc abc \r\n"},
        CollectCase{"introduction_in_paragraphs",
                    "intro.txt",
                    {"200"},
                    "\r\nUn\r\nDeux\r\n\r\nTrois",
                    "Un\r\nDeux\r\n\r\nTrois\r\n"},
        CollectCase{"help_in_paragraphs", "aide.txt", {"100"}, "\r\nabc", "abc\r\n"},
        CollectCase{"other_case_is_joined", "Intro.txt", {"100"}, "\r\nabc ", "abc \r\n"},
        CollectCase{"windows_1252_decoded",
                    "texte.txt",
                    {"300"},
                    "\r\nLame œuvre à l’été € µ ",
                    "Lame œuvre à l’été € µ \r\n"}),
    CaseName());

TEST(ReadingCycle, LookupWithNoReadingOpenWritesNowhere) {
  Lancement lancement = testsupport::memoryRun(kTexts);
  int found = 0;
  lancement.LookupKey("kvr", "100", found);
  EXPECT_EQ(found, 1);
  lancement.OpenReadingFile("texte.txt");
  lancement.CollectReadingFile("texte.txt");
  EXPECT_EQ(lancement.ReadingBuffer, "");
}

TEST(ReadingCycle, CollectingUnderAnotherNameGivesNothingAndEndsTheReading) {
  Lancement lancement = testsupport::memoryRun(kTexts);
  int found = 0;
  lancement.OpenReadingFile("texte.txt");
  lancement.LookupKey("kvr", "100", found);
  lancement.CollectReadingFile("autre.txt");
  EXPECT_EQ(lancement.ReadingBuffer, "");
  lancement.CollectReadingFile("texte.txt");
  EXPECT_EQ(lancement.ReadingBuffer, "");
}

// --- ReadingFileNumber: 1 while a reading is open, else 0.

struct FileNumberCase {
  const char* name;
  std::function<void(Lancement&)> steps;
  int number;
};

class ReadingFileNumber : public testing::TestWithParam<FileNumberCase> {};

TEST_P(ReadingFileNumber, SaysWhetherAReadingIsOpen) {
  Lancement lancement = testsupport::memoryRun(testsupport::namedCardTexts());
  lancement.BuildDeck(1);
  lancement.Positions[1] = 1.0f;
  GetParam().steps(lancement);
  EXPECT_EQ(lancement.ReadingFileNumber, GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ReadingFileNumber,
    testing::Values(FileNumberCase{"at_start", [](Lancement&) {}, 0},
                    FileNumberCase{"opened", [](Lancement& l) { l.OpenReadingFile("texte.txt"); },
                                   1},
                    FileNumberCase{"written",
                                   [](Lancement& l) {
                                     l.OpenReadingFile("texte.txt");
                                     l.WriteCardSections(1);
                                   },
                                   1},
                    FileNumberCase{"collected",
                                   [](Lancement& l) {
                                     l.OpenReadingFile("texte.txt");
                                     l.CollectReadingFile("texte.txt");
                                   },
                                   0},
                    FileNumberCase{"collected_under_another_name",
                                   [](Lancement& l) {
                                     l.OpenReadingFile("texte.txt");
                                     l.CollectReadingFile("autre.txt");
                                   },
                                   0},
                    FileNumberCase{"opened_again_after_collecting",
                                   [](Lancement& l) {
                                     l.OpenReadingFile("texte.txt");
                                     l.CollectReadingFile("texte.txt");
                                     l.OpenReadingFile("texte.txt");
                                   },
                                   1},
                    FileNumberCase{"viewer_meaning",
                                   [](Lancement& l) {
                                     std::string textBox;
                                     l.ShowCardMeaning(1, textBox);
                                   },
                                   0},
                    FileNumberCase{"position_read", [](Lancement& l) { l.ReadPosition(1, 0); }, 0}),
    CaseName());

// --- The two sections of a card, the reading of a position and the viewer's general meaning.

// Texts for every card, from card 01, but card 09 has none and card 07 no section 0; the
// introduction; and pair meetings 03 04 and 05 06.
std::vector<Paragraph> cardTexts() {
  std::vector<Paragraph> paragraphs = testsupport::namedCardTexts();
  // Three paragraphs a card, from card 01.
  paragraphs.erase(paragraphs.begin() + 3 * 8, paragraphs.begin() + 3 * 9);
  paragraphs.erase(paragraphs.begin() + 3 * 6);
  paragraphs.push_back({"0", {"Intro"}});
  paragraphs.push_back({"90304000000", {"Paire 03 04"}});
  paragraphs.push_back({"90506000000", {"Paire 05 06"}});
  return paragraphs;
}

struct SectionsCase {
  const char* name;
  float position;  // deck slot, in a deck in card order
  std::string buffer;
};

class WriteCardSections : public testing::TestWithParam<SectionsCase> {};

TEST_P(WriteCardSections, WritesSectionZeroALineBreakAndSectionOne) {
  Lancement lancement = testsupport::memoryRun(cardTexts());
  lancement.BuildDeck(1);
  lancement.Positions[4] = GetParam().position;
  lancement.FoundFlag = 7;
  lancement.OpenReadingFile(lancement.ReadingFileName);
  lancement.WriteCardSections(4);
  lancement.CollectReadingFile(lancement.ReadingFileName);
  EXPECT_EQ(lancement.ReadingBuffer, GetParam().buffer);
  EXPECT_EQ(lancement.FoundFlag, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, WriteCardSections,
    testing::Values(SectionsCase{"both_sections", 5.0f, "\r\nLame 05 \r\nSens 05 "},
                    SectionsCase{"section_zero_absent", 7.0f, "\r\n\r\nSens 07 "},
                    SectionsCase{"no_text", 9.0f, "\r\n"}, SectionsCase{"no_card", 0.0f, "\r\n"}),
    CaseName());

TEST(WriteCardSections, FollowsTheCardOfTheSlotInAShuffledDeck) {
  Lancement lancement = testsupport::memoryRun(cardTexts());
  lancement.BuildDeck(0);
  for (int slot = 1; slot <= engine::kCardCount; ++slot) {
    const std::string& number = lancement.DeckNumbers[slot];
    if (number == "07" || number == "09") continue;
    lancement.Positions[2] = static_cast<float>(slot);
    lancement.OpenReadingFile("texte.txt");
    lancement.WriteCardSections(2);
    lancement.CollectReadingFile("texte.txt");
    EXPECT_EQ(lancement.ReadingBuffer, "\r\nLame " + number + " \r\nSens " + number + " ");
  }
}

const std::string kMeetingsHeading = "\r\nSignification de rencontres de lames :\r\n";

struct PositionCase {
  const char* name;
  std::vector<float> positions;  // positions 1 on, deck slots of a deck in card order
  int k;
  int meetingsFirst;
  std::string reading;
};

class ReadPosition : public testing::TestWithParam<PositionCase> {
 protected:
  // Lays out the row's positions in a deck in card order.
  static void deal(Lancement& lancement) {
    lancement.BuildDeck(1);
    for (std::size_t k = 0; k < GetParam().positions.size(); ++k) {
      lancement.Positions[k + 1] = GetParam().positions[k];
    }
  }
};

TEST_P(ReadPosition, GivesTheReadingThatTheGamesShow) {
  const PositionCase& c = GetParam();
  Lancement lancement = testsupport::memoryRun(cardTexts());
  deal(lancement);
  std::vector<std::string> problems;
  listen(lancement, problems);
  const std::string& reading = lancement.ReadPosition(c.k, c.meetingsFirst);
  EXPECT_EQ(reading, c.reading);
  EXPECT_EQ(&reading, &lancement.ReadingBuffer);
  EXPECT_EQ(lancement.ReadingFileNumber, 0);
  EXPECT_TRUE(problems.empty());
}

TEST_P(ReadPosition, IsTheSequenceItStandsFor) {
  const PositionCase& c = GetParam();
  Lancement sequence = testsupport::memoryRun(cardTexts());
  deal(sequence);
  sequence.OpenReadingFile(sequence.ReadingFileName);
  sequence.WriteCardSections(c.k);
  if (c.meetingsFirst != 0) sequence.LookupMeetings(c.meetingsFirst);
  sequence.CollectReadingFile(sequence.ReadingFileName);
  Lancement operation = testsupport::memoryRun(cardTexts());
  deal(operation);
  EXPECT_EQ(operation.ReadPosition(c.k, c.meetingsFirst), sequence.ReadingBuffer);
  EXPECT_EQ(operation.FoundFlag, sequence.FoundFlag);
}

TEST_P(ReadPosition, ReleasesAReadingLeftOpenBeforeIt) {
  // The Cross opens its reading before it draws; what that reading may hold is not read.
  const PositionCase& c = GetParam();
  Lancement lancement = testsupport::memoryRun(cardTexts());
  deal(lancement);
  lancement.DrawMode = 1;  // the draw keeps the row's card
  int found = 0;
  lancement.OpenReadingFile(lancement.ReadingFileName);
  lancement.LookupKey(lancement.KnowledgeBaseName, "0", found);
  lancement.DrawPosition(c.k);
  EXPECT_EQ(lancement.ReadPosition(c.k, c.meetingsFirst), c.reading);
}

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

TEST_P(ShowCardMeaning, ReplacesTheViewerTextWithTheThreeSections) {
  Lancement lancement = testsupport::memoryRun(cardTexts());
  lancement.BuildDeck(1);
  lancement.FoundFlag = 5;
  lancement.ReadingBuffer = "ancien";
  std::string textBox = "saisi par l'utilisateur";
  lancement.ShowCardMeaning(GetParam().slot, textBox);
  EXPECT_EQ(textBox, GetParam().text);
  EXPECT_EQ(lancement.FoundFlag, 5);
  EXPECT_EQ(lancement.ReadingBuffer, "");
}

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

const std::string kMissingBase =
    "Le fichier « kvr.dir » est absent ou illisible : les textes des lames ne peuvent pas être "
    "affichés.";

// A run whose knowledge base cannot be opened.
Lancement runWithoutBase() {
  return Lancement(
      testsupport::seededRandom(),
      [](const std::filesystem::path&) -> std::unique_ptr<engine::RecordSource> { return nullptr; },
      std::make_unique<engine::MemoryReadings>());
}

TEST(Problems, GoToStandardErrorUntilSomeoneListens) {
  Lancement lancement = runWithoutBase();
  int found = 0;
  testing::internal::CaptureStderr();
  lancement.LookupKey("kvr", "100", found);
  lancement.LookupKey("kvr", "100", found);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), kMissingBase + "\n");
}

TEST(Problems, OneListIsKeptForTheEngineAndForTheWindows) {
  Lancement lancement = runWithoutBase();
  std::vector<std::string> problems;
  listen(lancement, problems);
  const std::string picture = "Image de carte introuvable ou illisible : kvr05.jpg";
  EXPECT_TRUE(lancement.FirstReport(picture));
  EXPECT_FALSE(lancement.FirstReport(picture));
  EXPECT_TRUE(lancement.FirstReport(picture + " "));

  // The engine's problems go through the same list: told once, whoever tells them first.
  lancement.BuildDeck(1);
  lancement.Positions[1] = 1.0f;
  EXPECT_EQ(lancement.ReadPosition(1, 0), "\r\n");
  EXPECT_EQ(problems, std::vector{kMissingBase});
  EXPECT_FALSE(lancement.FirstReport(kMissingBase));

  Lancement toldBefore = runWithoutBase();
  std::vector<std::string> heard;
  listen(toldBefore, heard);
  EXPECT_TRUE(toldBefore.FirstReport(kMissingBase));
  toldBefore.BuildDeck(1);
  toldBefore.Positions[1] = 1.0f;
  EXPECT_EQ(toldBefore.ReadPosition(1, 0), "\r\n");
  EXPECT_TRUE(heard.empty()) << heard.front();
}

}  // namespace
