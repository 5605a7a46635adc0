// The reading file cycle of the shared module: open, lookups, collect; the two sections of a
// card, the viewer's general meaning, and the problems reported on the way.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "CaseName.h"
#include "Fixtures.h"
#include "engine/Lancement.h"
#include "engine/ReadingFile.h"

namespace {

namespace fs = std::filesystem;
using engine::Lancement;
using testsupport::Paragraph;

const std::vector<Paragraph> kTexts = {
    {"100", {"abc"}},
    {"200", {"Un", " Deux", "µTrois"}},
    {"300", {"Lame œuvre à l’été € µ"}},
};

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A working directory holding a knowledge base, with TMPDIR pointing inside it and no runtime
// folder, so that the run's private reading directory is made where it can be watched.
class ReadingCycle : public testing::Test {
 protected:
  ReadingCycle() {
    fs::create_directory(tmp());
    testsupport::writeKnowledgeBase("kvr.dir", kTexts);
  }

  fs::path tmp() const { return dir_.path() / "tmp"; }
  std::size_t filesIn(const fs::path& folder) const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
  }
  // One reading of the paragraph under `key` in "texte.txt": what ReadingBuffer receives.
  static std::string readingOf(Lancement& lancement, const std::string& key,
                               const std::string& baseName = "kvr") {
    int found = 0;
    lancement.OpenReadingFile("texte.txt");
    lancement.LookupKey(baseName, key, found);
    lancement.CollectReadingFile("texte.txt");
    return lancement.ReadingBuffer;
  }
  // Collects every problem reported by `lancement`.
  void listen(Lancement& lancement) {
    lancement.ReportProblem = [this](const std::string& m) { problems_.push_back(m); };
  }

  testsupport::ScratchDirectory dir_;
  testsupport::EnvironmentVariable tmpDir_{"TMPDIR", tmp().c_str()};
  testsupport::EnvironmentVariable runtimeDir_{"XDG_RUNTIME_DIR", nullptr};
  std::vector<std::string> problems_;
};

struct CollectCase {
  const char* name;
  std::string fileName;
  std::vector<std::string> keys;
  std::string buffer;   // ReadingBuffer after a game's collection
  std::string textBox;  // what the viewer's collection appends
};

class Collect : public ReadingCycle, public testing::WithParamInterface<CollectCase> {};

TEST_P(Collect, ReadsTheFileBackLineByLine) {
  const CollectCase& c = GetParam();
  Lancement lancement;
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
        CollectCase{"introduction_one_line_per_record",
                    "intro.txt",
                    {"200"},
                    "\r\nUn\r\n\r\nDeux\r\n\r\n\r\nTrois",
                    "Un\r\n\r\nDeux\r\n\r\n\r\nTrois\r\n"},
        CollectCase{"help_one_line_per_record", "aide.txt", {"100"}, "\r\nabc", "abc\r\n"},
        CollectCase{"other_case_is_joined", "Intro.txt", {"100"}, "\r\nabc ", "abc \r\n"},
        CollectCase{"windows_1252_decoded",
                    "texte.txt",
                    {"300"},
                    "\r\nLame œuvre à l’été € µ ",
                    "Lame œuvre à l’été € µ \r\n"}),
    CaseName());

TEST_F(ReadingCycle, FileLivesInThePrivateDirectoryUntilCollected) {
  fs::path privateDir;
  {
    Lancement lancement;
    lancement.OpenReadingFile("texte.txt");
    privateDir = lancement.ReadingDirectory();
    ASSERT_FALSE(privateDir.empty());
    EXPECT_EQ(privateDir.parent_path(), tmp());
    EXPECT_EQ(fs::status(privateDir).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::exists(privateDir / "texte.txt"));
    EXPECT_FALSE(fs::exists("texte.txt"));

    lancement.CollectReadingFile("texte.txt");
    EXPECT_FALSE(fs::exists(privateDir / "texte.txt"));
    EXPECT_EQ(filesIn(privateDir), 0u);
    EXPECT_NE(lancement.ReadingFileNumber, 0);
  }
  EXPECT_FALSE(fs::exists(privateDir));
  EXPECT_EQ(filesIn(tmp()), 0u);
}

TEST_F(ReadingCycle, EndOfRunRemovesAReadingLeftOpen) {
  {
    Lancement lancement;
    lancement.OpenReadingFile("texte.txt");
  }
  EXPECT_EQ(filesIn(tmp()), 0u);
}

TEST_F(ReadingCycle, UserFilesOfTheSameNamesAreLeftAlone) {
  std::ofstream("texte.txt") << "à moi";
  std::ofstream("signif.txt") << "à moi aussi";
  Lancement lancement;
  lancement.BuildDeck(1);
  lancement.Positions[1] = 1.0f;
  lancement.OpenReadingFile("texte.txt");
  lancement.WriteCardSections(1);
  lancement.CollectReadingFile("texte.txt");
  std::string textBox;
  lancement.ShowCardMeaning(1, textBox);
  EXPECT_EQ(readFile("texte.txt"), "à moi");
  EXPECT_EQ(readFile("signif.txt"), "à moi aussi");
}

TEST_F(ReadingCycle, OpeningAgainReleasesTheReadingLeftOpen) {
  Lancement lancement;
  int found = 0;
  lancement.OpenReadingFile("texte.txt");
  lancement.LookupKey("kvr", "200", found);
  lancement.OpenReadingFile("signif.txt");
  EXPECT_FALSE(fs::exists(lancement.ReadingDirectory() / "texte.txt"));
  lancement.OpenReadingFile("texte.txt");
  lancement.LookupKey("kvr", "100", found);
  lancement.CollectReadingFile("texte.txt");
  EXPECT_EQ(lancement.ReadingBuffer, "\r\nabc ");
  EXPECT_EQ(filesIn(lancement.ReadingDirectory()), 0u);
  EXPECT_TRUE(problems_.empty());
}

TEST_F(ReadingCycle, CollectingWithoutTheFileOpenGivesNothing) {
  Lancement lancement;
  int found = 0;
  lancement.ReadingBuffer = "ancien";
  lancement.CollectReadingFile("texte.txt");
  EXPECT_EQ(lancement.ReadingBuffer, "");

  // Another name: the open reading is released, not read.
  lancement.OpenReadingFile("texte.txt");
  lancement.LookupKey("kvr", "100", found);
  lancement.CollectReadingFile("autre.txt");
  EXPECT_EQ(lancement.ReadingBuffer, "");
  EXPECT_EQ(filesIn(lancement.ReadingDirectory()), 0u);
}

TEST_F(ReadingCycle, LookupWithNoReadingOpenWritesNowhere) {
  Lancement lancement;
  int found = 0;
  lancement.LookupKey("kvr", "100", found);
  EXPECT_EQ(found, 1);
  lancement.OpenReadingFile("texte.txt");
  lancement.CollectReadingFile("texte.txt");
  EXPECT_EQ(lancement.ReadingBuffer, "");
}

TEST_F(ReadingCycle, WithoutAPrivateDirectoryReadingsAreComposedInMemory) {
  setenv("TMPDIR", (tmp() / "absent").c_str(), 1);
  Lancement lancement;
  listen(lancement);
  for (int reading = 0; reading < 2; ++reading) {
    EXPECT_EQ(readingOf(lancement, "200"), "\r\nUn \r\nDeux \r\n\r\nTrois ");
  }
  std::string textBox;
  lancement.BuildDeck(1);
  lancement.ShowCardMeaning(1, textBox);
  EXPECT_EQ(textBox, "Sens général de la lame : \r\n");
  EXPECT_TRUE(lancement.ReadingDirectory().empty());
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_NE(problems_[0].find((tmp() / "absent").string()), std::string::npos) << problems_[0];
  EXPECT_FALSE(fs::exists("texte.txt"));
}

TEST_F(ReadingCycle, AFileThatCannotBeMadeIsComposedInMemory) {
  Lancement lancement;
  listen(lancement);
  fs::create_directory(lancement.ReadingDirectory() / "texte.txt");  // in the file's way
  for (int reading = 0; reading < 2; ++reading) EXPECT_EQ(readingOf(lancement, "100"), "\r\nabc ");
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_NE(problems_[0].find("« texte.txt »"), std::string::npos) << problems_[0];
  EXPECT_TRUE(fs::is_directory(lancement.ReadingDirectory() / "texte.txt"));
}

TEST_F(ReadingCycle, NamesWithFoldersStayInThePrivateDirectory) {
  Lancement lancement;
  int found = 0;
  lancement.OpenReadingFile("../texte.txt");
  EXPECT_TRUE(fs::exists(lancement.ReadingDirectory() / "texte.txt"));
  lancement.LookupKey("kvr", "100", found);
  lancement.CollectReadingFile("../texte.txt");
  EXPECT_EQ(lancement.ReadingBuffer, "\r\nabc ");
  EXPECT_EQ(filesIn(tmp()), 1u);  // the private directory alone
}

TEST_F(ReadingCycle, PrivateDirectoryGoesInTheRuntimeFolder) {
  const fs::path runtime = dir_.path() / "runtime";
  fs::create_directory(runtime);
  testsupport::EnvironmentVariable runtimeDir("XDG_RUNTIME_DIR", runtime.c_str());
  fs::path privateDir;
  {
    Lancement lancement;
    EXPECT_EQ(readingOf(lancement, "100"), "\r\nabc ");
    privateDir = lancement.ReadingDirectory();
    EXPECT_EQ(privateDir.parent_path(), runtime);
    EXPECT_EQ(filesIn(tmp()), 0u);
  }
  EXPECT_FALSE(fs::exists(privateDir));
}

// --- Where the private directory is made, from the values of XDG_RUNTIME_DIR and TMPDIR.

enum class Runtime { Unset, Empty, Usable, Relative, Missing, File, SomeoneElses };
enum class Tmp { Unset, Empty, Set, Missing };
enum class Parent { Runtime, Tmp, SlashTmp };

struct ParentCase {
  const char* name;
  Runtime runtime;
  Tmp tmp;
  Parent parent;
};

class ReadingDirectoryParent : public testing::TestWithParam<ParentCase> {
 protected:
  // The folder's value of XDG_RUNTIME_DIR, made in the scratch directory as the row says.
  std::optional<std::string> runtimeValue(Runtime runtime) const {
    const fs::path folder = dir_.path() / "runtime";
    switch (runtime) {
      case Runtime::Unset:
        return std::nullopt;
      case Runtime::Empty:
        return "";
      case Runtime::Usable:
        fs::create_directory(folder);
        return folder.string();
      case Runtime::Relative:
        fs::create_directory("runtime");
        return "runtime";
      case Runtime::Missing:
        return folder.string();
      case Runtime::File:
        std::ofstream(folder) << "";
        return folder.string();
      case Runtime::SomeoneElses:
        // Root owns every folder it makes, so it gives this one away; anyone else meets a
        // folder of root's.
        if (geteuid() != 0) return "/";
        fs::create_directory(folder);
        EXPECT_EQ(chown(folder.c_str(), 65534, 65534), 0);
        return folder.string();
    }
    return std::nullopt;
  }
  std::optional<std::string> tmpValue(Tmp tmp) const {
    switch (tmp) {
      case Tmp::Unset:
        return std::nullopt;
      case Tmp::Empty:
        return "";
      case Tmp::Set:
        fs::create_directory(dir_.path() / "tmp");
        return (dir_.path() / "tmp").string();
      case Tmp::Missing:
        return (dir_.path() / "absent").string();  // kept, so that the failure names it
    }
    return std::nullopt;
  }

  testsupport::ScratchDirectory dir_;
};

const char* orNull(const std::optional<std::string>& value) {
  return value ? value->c_str() : nullptr;
}

TEST_P(ReadingDirectoryParent, IsTheRuntimeFolderWhenItIsUsable) {
  const ParentCase& c = GetParam();
  const auto runtime = runtimeValue(c.runtime);
  const auto tmp = tmpValue(c.tmp);
  const fs::path expected = c.parent == Parent::Runtime ? fs::path(*runtime)
                            : c.parent == Parent::Tmp   ? fs::path(*tmp)
                                                        : fs::path("/tmp");
  EXPECT_EQ(engine::readingDirectoryParent(orNull(runtime), orNull(tmp)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, ReadingDirectoryParent,
    testing::Values(
        ParentCase{"runtime_folder", Runtime::Usable, Tmp::Set, Parent::Runtime},
        ParentCase{"runtime_folder_without_tmpdir", Runtime::Usable, Tmp::Unset, Parent::Runtime},
        ParentCase{"no_runtime_folder", Runtime::Unset, Tmp::Set, Parent::Tmp},
        ParentCase{"neither", Runtime::Unset, Tmp::Unset, Parent::SlashTmp},
        ParentCase{"empty_runtime_folder", Runtime::Empty, Tmp::Set, Parent::Tmp},
        ParentCase{"relative_runtime_folder", Runtime::Relative, Tmp::Set, Parent::Tmp},
        ParentCase{"missing_runtime_folder", Runtime::Missing, Tmp::Set, Parent::Tmp},
        ParentCase{"runtime_folder_is_a_file", Runtime::File, Tmp::Set, Parent::Tmp},
        ParentCase{"someone_elses_runtime_folder", Runtime::SomeoneElses, Tmp::Set, Parent::Tmp},
        ParentCase{"missing_runtime_folder_without_tmpdir", Runtime::Missing, Tmp::Unset,
                   Parent::SlashTmp},
        ParentCase{"empty_tmpdir", Runtime::Unset, Tmp::Empty, Parent::SlashTmp},
        ParentCase{"missing_tmpdir", Runtime::Missing, Tmp::Missing, Parent::Tmp}),
    CaseName());

// --- The two sections of a card and the viewer's general meaning.

class CardText : public ReadingCycle {
 protected:
  CardText() {
    std::vector<Paragraph> paragraphs = testsupport::namedCardTexts();
    // Three paragraphs a card, from card 01: card 09 has no text, card 07 no section 0.
    paragraphs.erase(paragraphs.begin() + 3 * 8, paragraphs.begin() + 3 * 9);
    paragraphs.erase(paragraphs.begin() + 3 * 6);
    paragraphs.push_back({"0", {"Intro"}});
    testsupport::writeKnowledgeBase("kvr.dir", paragraphs);
  }
};

struct SectionsCase {
  const char* name;
  float position;  // deck slot, in a deck in card order
  std::string buffer;
};

class WriteCardSections : public CardText, public testing::WithParamInterface<SectionsCase> {};

TEST_P(WriteCardSections, WritesSectionZeroALineBreakAndSectionOne) {
  Lancement lancement;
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

TEST_F(CardText, SectionsFollowTheCardOfTheSlotInAShuffledDeck) {
  Lancement lancement;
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

struct MeaningCase {
  const char* name;
  int slot;
  std::string text;
};

class ShowCardMeaning : public CardText, public testing::WithParamInterface<MeaningCase> {};

TEST_P(ShowCardMeaning, ReplacesTheViewerTextWithTheThreeSections) {
  Lancement lancement;
  lancement.BuildDeck(1);
  lancement.FoundFlag = 5;
  lancement.ReadingBuffer = "ancien";
  std::string textBox = "saisi par l'utilisateur";
  lancement.ShowCardMeaning(GetParam().slot, textBox);
  EXPECT_EQ(textBox, GetParam().text);
  EXPECT_EQ(lancement.FoundFlag, 5);
  EXPECT_EQ(lancement.ReadingBuffer, "");
  EXPECT_EQ(filesIn(lancement.ReadingDirectory()), 0u);
  EXPECT_FALSE(fs::exists("signif.txt"));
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

// --- Problems with the knowledge base.

struct ProblemCase {
  const char* name;
  std::string content;  // empty with `missing`
  bool missing;
  const char* words;  // part of the sentence reported
};

class KnowledgeBaseProblem : public ReadingCycle,
                             public testing::WithParamInterface<ProblemCase> {};

TEST_P(KnowledgeBaseProblem, IsReportedOnceAndTheReadingGoesOn) {
  fs::remove("kvr.dir");
  if (!GetParam().missing) std::ofstream("kvr.dir", std::ios::binary) << GetParam().content;
  Lancement lancement;
  listen(lancement);
  lancement.BuildDeck(1);
  lancement.Positions[1] = 1.0f;
  for (int reading = 0; reading < 3; ++reading) {
    lancement.OpenReadingFile("texte.txt");
    lancement.WriteCardSections(1);
    lancement.CollectReadingFile("texte.txt");
    EXPECT_EQ(lancement.ReadingBuffer, "\r\n");
  }
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_NE(problems_[0].find("« kvr.dir »"), std::string::npos) << problems_[0];
  EXPECT_NE(problems_[0].find(GetParam().words), std::string::npos) << problems_[0];
  EXPECT_EQ(fs::exists("kvr.dir"), !GetParam().missing);
}

INSTANTIATE_TEST_SUITE_P(Files, KnowledgeBaseProblem,
                         testing::Values(ProblemCase{"missing", "", true, "absent ou illisible"},
                                         ProblemCase{"empty", "", false, "vide ou trop court"},
                                         ProblemCase{"shorter_than_a_record", std::string(86, 'x'),
                                                     false, "vide ou trop court"}),
                         CaseName());

TEST_F(ReadingCycle, ProblemsGoToStandardErrorUntilSomeoneListens) {
  fs::remove("kvr.dir");
  Lancement lancement;
  int found = 0;
  testing::internal::CaptureStderr();
  lancement.LookupKey("kvr", "100", found);
  lancement.LookupKey("kvr", "100", found);
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(printed,
            "Le fichier « kvr.dir » est absent ou illisible : les textes des lames ne peuvent pas "
            "être affichés.\n");
}

TEST_F(ReadingCycle, KnowledgeBaseIsLookedForInEachDataDirectory) {
  fs::create_directory("vide");
  fs::create_directory("donnees");
  fs::rename("kvr.dir", "donnees/kvr.dir");
  Lancement lancement;
  listen(lancement);
  lancement.DataDirectories = {"vide", "donnees"};
  EXPECT_EQ(lancement.DataFile("kvr.dir"), fs::path("donnees") / "kvr.dir");
  EXPECT_EQ(lancement.DataFile("kvr01.jpg"), fs::path("vide") / "kvr01.jpg");
  // Trailing spaces of the name do not count.
  EXPECT_EQ(readingOf(lancement, "100", "kvr   "), "\r\nabc ");
  EXPECT_TRUE(problems_.empty());
}

}  // namespace
