// What only reading files and knowledge base files on disk can show: the run's private reading
// directory and where it is made, files that cannot be made, user files left alone, and
// knowledge base files that are missing, short or in another data directory. Both reading
// stores keep one contract.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <optional>

#include "CaseName.h"
#include "Fixtures.h"
#include "engine/Lancement.h"
#include "engine/ReadingFile.h"

namespace {

namespace fs = std::filesystem;
using engine::Lancement;
using testsupport::Paragraph;
using testsupport::readFile;

// Runs the cycle, the stores and whole runs against real files in a scratch working directory,
// then looks at what is left on disk. The shared fixture writes a knowledge base and points the
// temporary folder inside the scratch directory, so the private directory can be found and its
// entries counted. Tests often end a run in an inner block, because the removal of its directory
// shows only after the run is destroyed. Where a file or folder cannot be used, they expect the
// same text as usual and a single report of the problem.
const std::vector<Paragraph> kTexts = {
    {"100", {"abc"}},
    {"200", {"Un", " Deux", "µTrois"}},
};

// The entries of `folder`, a reading folder's mark aside.
std::size_t filesIn(const fs::path& folder) {
  // The empty braces are the end iterator. Only direct entries are counted, and a folder that does
  // not exist makes the iterator throw, so a wrong path fails the test instead of counting as 0.
  return static_cast<std::size_t>(
      std::count_if(fs::directory_iterator(folder), {}, [](const fs::directory_entry& entry) {
        return entry.path().filename() != engine::kReadingFolderMark;
      }));
}

// A working directory holding a knowledge base, with TMPDIR pointing inside it and no runtime
// folder, so that the run's private reading directory is made where it can be watched.
class ReadingFiles : public testing::Test {
 protected:
  // The members are built before this body runs, so the relative name lands in the scratch
  // directory and not where the tests were started.
  ReadingFiles() { testsupport::writeKnowledgeBase("kvr.dir", kTexts); }

  fs::path tmp() const { return readings_.path(); }
  // The run's private reading directory in tmp(), or empty before the run made it.
  fs::path privateDir() const { return readings_.privateDirectory(); }
  // One reading of the paragraph under `key` in "texte.txt".
  static std::string readingOf(Lancement& lancement, const std::string& key) {
    return lancement.LookupText(key, engine::Layout::Joined);
  }
  // Collects every problem reported by `lancement`.
  void listen(Lancement& lancement) {
    // The listener captures the fixture. The runs are locals of the test bodies, so they are gone
    // before `problems_` is.
    lancement.problems().listen([this](const engine::Problem& p) { problems_.push_back(p); });
  }

  testsupport::ScratchDirectory dir_;
  // Must stay declared after `dir_`: members are built in order of declaration, and this one takes
  // its path from `dir_`.
  testsupport::ReadingFolder readings_{dir_.path() / "tmp"};
  std::vector<engine::Problem> problems_;
};

// The path is kept outside the inner block so that it can still be checked once the run has been
// destroyed. Inside the block, collecting removes the reading file but leaves the directory; the
// end of the run removes the directory too.
TEST_F(ReadingFiles, FileLivesInThePrivateDirectoryUntilCollected) {
  fs::path privateDir;
  {
    testsupport::CycleRun run;
    run.cycle.open("texte.txt");
    privateDir = this->privateDir();
    // An empty path here would turn the checks below into checks of the working directory, so the
    // test stops instead.
    ASSERT_FALSE(privateDir.empty());
    EXPECT_EQ(privateDir.parent_path(), tmp());
    EXPECT_EQ(fs::status(privateDir).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::exists(privateDir / "texte.txt"));
    EXPECT_FALSE(fs::exists("texte.txt"));

    run.cycle.collect("texte.txt");
    EXPECT_FALSE(fs::exists(privateDir / "texte.txt"));
    EXPECT_EQ(filesIn(privateDir), 0u);
  }
  EXPECT_FALSE(fs::exists(privateDir));
  EXPECT_EQ(filesIn(tmp()), 0u);
}

// Nothing collects this reading, so the end of the run has to remove the file along with its
// directory.
TEST_F(ReadingFiles, EndOfRunRemovesAReadingLeftOpen) {
  {
    testsupport::CycleRun run;
    run.cycle.open("texte.txt");
  }
  EXPECT_EQ(filesIn(tmp()), 0u);
}

TEST_F(ReadingFiles, AReadingFileGivesBackEveryByteWritten) {
  engine::ReadingFile file([this](const engine::Problem& p) { problems_.push_back(p); });
  std::string bytes;
  // All 256 byte values go in, among them zero, carriage return and line feed, so any translation
  // of text or stop at a zero byte would show. The counter is an int because an unsigned char
  // would wrap from 255 to 0 and never end the loop.
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  bytes += "\r\n\r\nfin sans saut de ligne";
  file.open("texte.txt");
  file.write(std::string_view(bytes).substr(0, 100));
  file.write(std::string_view(bytes).substr(100));
  EXPECT_TRUE(fs::exists(file.directory() / "texte.txt"));
  // The store returns the bytes as written, in one piece although they came in two writes. The
  // breaks added around lines belong to the cycle, not to the store.
  EXPECT_EQ(file.collect("texte.txt"), bytes);
  EXPECT_EQ(filesIn(file.directory()), 0u);
  EXPECT_TRUE(problems_.empty());
}

// --- The two reading stores: the private directory's files and memory.

struct StoreCase {
  const char* name;
  // A function that makes the store, not a store: the rows are created before any fixture exists,
  // while the store has to be made once the test's temporary folder is in place.
  std::function<std::unique_ptr<engine::ReadingStore>()> make;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in testing::Test a second
// time, since ReadingFiles already derives from it.
class ReadingStores : public ReadingFiles, public testing::WithParamInterface<StoreCase> {};

TEST_P(ReadingStores, KeepOneReadingAtATime) {
  const auto store = GetParam().make();
  // No reading is open yet, so this text must be dropped and must not turn up in a later reading.
  store->write("nulle part");
  EXPECT_EQ(store->collect("texte.txt"), "");

  store->open("texte.txt");
  store->write("un ");
  store->write("deux");
  EXPECT_EQ(store->collect("texte.txt"), "un deux");

  // Opening again releases the reading left open.
  store->open("texte.txt");
  store->write("oublié");
  store->open("signif.txt");
  store->write("gardé");
  EXPECT_EQ(store->collect("signif.txt"), "gardé");
  EXPECT_EQ(store->collect("texte.txt"), "");

  // Collecting under another name gives nothing and ends the reading.
  store->open("texte.txt");
  store->write("abc");
  EXPECT_EQ(store->collect("autre.txt"), "");
  EXPECT_EQ(store->collect("texte.txt"), "");
  // The failed collect has ended the reading, so this write goes nowhere and the open that follows
  // starts empty.
  store->write("après");
  store->open("texte.txt");
  EXPECT_EQ(store->collect("texte.txt"), "");

  // The memory store has no directory and gives an empty path, which cannot be listed. For the
  // other store, the readings released or ended above must have left no file behind.
  if (!store->directory().empty()) {
    EXPECT_EQ(filesIn(store->directory()), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, ReadingStores,
    testing::Values(StoreCase{"memory", [] { return std::make_unique<engine::MemoryReadings>(); }},
                    StoreCase{"private_directory",
                              [] {
                                // A problem reported by the file store fails the test, so a folder
                                // or file that could not be made cannot go unnoticed.
                                return std::make_unique<engine::ReadingFile>(
                                    [](const engine::Problem& p) { ADD_FAILURE() << p.subject; });
                              }}),
    CaseName());

// The user's files sit in the working directory under the names that readings use. Both a
// position's reading and a card's meaning are made, then the contents are compared.
TEST_F(ReadingFiles, UserFilesOfTheSameNamesAreLeftAlone) {
  std::ofstream("texte.txt") << "à moi";
  std::ofstream("signif.txt") << "à moi aussi";
  Lancement lancement;
  lancement.BuildDeck(1);
  lancement.SetPosition(1, 1);
  lancement.ReadPosition(1, 0);
  std::string textBox;
  lancement.ShowCardMeaning(1, textBox);
  EXPECT_EQ(readFile("texte.txt"), "à moi");
  EXPECT_EQ(readFile("signif.txt"), "à moi aussi");
  // Listing the directory also shows that the run made one: an empty path would throw here.
  EXPECT_EQ(filesIn(privateDir()), 0u);
}

TEST_F(ReadingFiles, WithoutAPrivateDirectoryReadingsAreComposedInMemory) {
  // The folder named here does not exist, so no private directory can be made. It is set before
  // the run is created.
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
  EXPECT_EQ(filesIn(tmp()), 0u);  // no private directory
  // Two lookups and one card meaning each needed a reading, yet the folder is reported once, by
  // the path that was tried.
  const std::vector<engine::Problem> told{
      {engine::ProblemKind::ReadingFolderNotMade, (tmp() / "absent").string()}};
  EXPECT_EQ(problems_, told);
  EXPECT_FALSE(fs::exists("texte.txt"));
}

TEST_F(ReadingFiles, AFileThatCannotBeMadeIsComposedInMemory) {
  Lancement lancement;
  listen(lancement);
  EXPECT_EQ(readingOf(lancement, "100"), "\r\nabc ");  // the private directory is made
  // The first reading had to come before this, since the private directory has no path until the
  // run makes it. A folder that bears the reading file's name then prevents the file from being
  // created.
  fs::create_directory(privateDir() / "texte.txt");    // in the file's way
  for (int reading = 0; reading < 2; ++reading) EXPECT_EQ(readingOf(lancement, "100"), "\r\nabc ");
  // The subject is the file's name and the detail is the directory that should have held it. Both
  // later readings met the obstacle, but one report is expected.
  const std::vector<engine::Problem> told{
      {engine::ProblemKind::ReadingFileNotMade, "texte.txt", privateDir().string()}};
  EXPECT_EQ(problems_, told);
  EXPECT_TRUE(fs::is_directory(privateDir() / "texte.txt"));
}

// Only the last part of the name is used for the file: followed literally, "../texte.txt" would
// land beside the private directory, in tmp(). The collect is given the same full name and must
// still match the open reading.
TEST_F(ReadingFiles, NamesWithFoldersStayInThePrivateDirectory) {
  testsupport::CycleRun run;
  run.cycle.open("../texte.txt");
  EXPECT_TRUE(fs::exists(privateDir() / "texte.txt"));
  run.cycle.lookUp("100");
  EXPECT_EQ(run.cycle.collect("../texte.txt"), "\r\nabc ");
  EXPECT_EQ(filesIn(tmp()), 1u);  // the private directory alone
}

TEST_F(ReadingFiles, PrivateDirectoryGoesInTheRuntimeFolder) {
  const fs::path runtime = dir_.path() / "runtime";
  fs::create_directory(runtime);
  // Set before the run is created, and alive until the end of the test. TMPDIR is still set as
  // well, so the checks show which of the two wins.
  testsupport::EnvironmentVariable runtimeDir("XDG_RUNTIME_DIR", runtime.c_str());
  fs::path privateDir;
  {
    Lancement lancement;
    EXPECT_EQ(readingOf(lancement, "100"), "\r\nabc ");
    // This must hold before the next line, which dereferences the first entry without looking for
    // the end of the listing.
    ASSERT_EQ(filesIn(runtime), 1u);
    privateDir = fs::directory_iterator(runtime)->path();
    EXPECT_TRUE(fs::is_directory(privateDir));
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
        // Set but empty is a different case from unset, which is nullopt. The rows expect both to
        // be passed over.
        return "";
      case Runtime::Usable:
        fs::create_directory(folder);
        return folder.string();
      case Runtime::Relative:
        // The folder is really made in the working directory, so the relative path is the one
        // thing that can rule it out.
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
    // Reached only if the value is none of the enumerators; it keeps a return on each path out of
    // the function.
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
  // Null plays the part of an unset variable. The pointer belongs to the string inside `value`, so
  // callers pass a named variable that outlives the use, not a temporary.
  return value ? value->c_str() : nullptr;
}

TEST_P(ReadingDirectoryParent, IsTheRuntimeFolderWhenItIsUsable) {
  const ParentCase& c = GetParam();
  const auto runtime = runtimeValue(c.runtime);
  const auto tmp = tmpValue(c.tmp);
  // The optionals are dereferenced without a check, so a row that expects Runtime or Tmp must give
  // that variable a value. The present rows do: Usable for the first, Set or Missing for the
  // second.
  const fs::path expected = c.parent == Parent::Runtime ? fs::path(*runtime)
                            : c.parent == Parent::Tmp   ? fs::path(*tmp)
                                                        : fs::path("/tmp");
  EXPECT_EQ(engine::readingDirectoryParent(orNull(runtime), orNull(tmp)), expected);
}

// The two variables are treated differently. A runtime folder that is missing, relative, a file or
// someone else's is passed over, whereas a TMPDIR that names a missing folder is still the answer.
// "/tmp" is used only when TMPDIR is unset or empty.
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

// --- Knowledge base files.

struct ProblemCase {
  const char* name;
  std::string content;  // empty with `missing`
  bool missing;
  engine::ProblemKind kind;  // of the problem reported
};

class KnowledgeBaseProblem : public ReadingFiles,
                             public testing::WithParamInterface<ProblemCase> {};

TEST_P(KnowledgeBaseProblem, IsReportedOnceAndTheReadingGoesOn) {
  // The fixture's constructor has already written a good base, so it is removed before the row's
  // own content, if there is one, takes its place.
  fs::remove("kvr.dir");
  if (!GetParam().missing) std::ofstream("kvr.dir", std::ios::binary) << GetParam().content;
  Lancement lancement;
  listen(lancement);
  lancement.BuildDeck(1);
  lancement.SetPosition(1, 1);
  for (int reading = 0; reading < 3; ++reading) EXPECT_EQ(lancement.ReadPosition(1, 0), "\r\n");
  const std::vector<engine::Problem> told{{GetParam().kind, "kvr.dir"}};
  EXPECT_EQ(problems_, told);
  // Looking for a missing base must not create one, and a short one must stay where it is.
  EXPECT_EQ(fs::exists("kvr.dir"), !GetParam().missing);
}

// Too short covers a file of no bytes as well as one of 86; neither is reported as missing.
INSTANTIATE_TEST_SUITE_P(
    Files, KnowledgeBaseProblem,
    testing::Values(ProblemCase{"missing", "", true, engine::ProblemKind::KnowledgeBaseMissing},
                    ProblemCase{"empty", "", false, engine::ProblemKind::KnowledgeBaseTooShort},
                    ProblemCase{"shorter_than_a_record", std::string(86, 'x'), false,
                                engine::ProblemKind::KnowledgeBaseTooShort}),
    CaseName());

TEST_F(ReadingFiles, KnowledgeBaseIsLookedForInEachDataDirectory) {
  fs::create_directory("vide");
  fs::create_directory("donnees");
  fs::rename("kvr.dir", "donnees/kvr.dir");
  Lancement lancement;
  listen(lancement);
  // Set before the first reading, while the base has not been needed yet. The first folder is left
  // empty on purpose, so finding the base requires going on to the second.
  lancement.dataFolders().set({"vide", "donnees"});
  EXPECT_EQ(lancement.dataFolders().find("kvr.dir"), fs::path("donnees") / "kvr.dir");
  // This picture is in neither folder. The path returned is then the one in the first folder, and
  // asking for it reports no problem.
  EXPECT_EQ(lancement.PictureFile("kvr01.jpg"), fs::path("vide") / "kvr01.jpg");
  EXPECT_EQ(readingOf(lancement, "100"), "\r\nabc ");
  EXPECT_TRUE(problems_.empty());
}

}  // namespace
