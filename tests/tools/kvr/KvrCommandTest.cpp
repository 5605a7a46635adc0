// Runs the kvr program itself: exit statuses, messages, and output equal to the engine's.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>

#include "Fixtures.h"
#include "engine/Cp1252.h"
#include "engine/KnowledgeBase.h"
#include "engine/Meetings.h"
#include "engine/Record.h"
#include "tools/kvr/Compiler.h"
#include "tools/kvr/Files.h"
#include "tools/kvr/Stats.h"

namespace {

// What one run left behind: its exit status, or -1 if the shell did not exit normally, and the
// whole of its two output streams.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

using testsupport::readFile;
using testsupport::writeFile;

// Runs "kvr ARGS" (a shell command line) in the scratch folder, after the shell commands `limits`
// (such as "ulimit -v 1000"); a run that hangs is ended after 30 seconds, with status 124.
Outcome kvr(const std::string& args, const std::string& limits = "") {
  // The line break ends `limits`, whether it is empty or closes with a semicolon. The parentheses
  // keep the limits inside a subshell, which exec then replaces, so they still bind the program. A
  // program that ignores the first signal is killed 5 seconds later, and the empty standard input
  // keeps it from waiting for a terminal.
  const std::string command = "(" + limits + "\n exec timeout -k 5 30 " + KVR_PROGRAM + " " + args +
                              ") >out.txt 2>err.txt </dev/null";
  // std::system returns a wait status, not an exit code, so it has to be unpacked. Each run
  // overwrites out.txt and err.txt, hence their texts are copied into the result at once.
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile("out.txt"), readFile("err.txt")};
}

// What a folder holds, out of what kvr writes there: each entry's kind, and a regular file's
// size and, when it is small, its bytes, a symbolic link's target.
std::map<std::string, std::string> folderContents(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  // Two of these maps compare equal only if no entry was added, removed or changed in kind, size
  // or held bytes, which is how the tests show that a run left the folder alone.
  std::map<std::string, std::string> contents;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder);
    // These two belong to the redirections in kvr() and change with each run.
    if (name == "out.txt" || name == "err.txt") continue;
    // The entry's own type, not that of a link's target: a link replaced by a regular file must
    // show as a difference.
    const fs::file_type type = entry.symlink_status().type();
    std::string& held = contents[name] = std::to_string(static_cast<int>(type));
    if (type == fs::file_type::symlink) held += " -> " + fs::read_symlink(entry.path()).string();
    // Nothing past this point may touch a FIFO, whose opening for reading would block without a
    // writer.
    if (type != fs::file_type::regular) continue;
    held += " " + std::to_string(entry.file_size());
    // Larger files count by size alone, which spares reading the oversized ones that KvrFailure
    // makes.
    if (entry.file_size() < 100'000) held += " " + readFile(entry.path());
  }
  return contents;
}

bool isCharacterDevice(const std::string& path) {
  struct stat info {};
  // lstat does not follow links, so a symbolic link to a device does not pass for one.
  return ::lstat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}

// The base that each test starts from: a help text given record by record, a long paragraph that
// wraps over several records, and meetings of two and three cards. It compiles to ten records,
// which the record numbers expected below depend on.
const std::string kSource = R"([0010000000]
=Aide, ligne 1
=µAprès un blanc
=
[10501000000]
La santé, le corps et l'âme : un texte assez long pour tenir sur plusieurs enregistrements,
au moins deux.
| Conseil : écoutez-vous.

Un autre paragraphe.
[90102000000]
Paire 01 02.
[90203040000]
Suite 02 03 04.
[90405000000]
Paire 04 05.
)";

// Gives each test a scratch folder with kb.kvr and the kb.dir built from it. Tests name their
// files by relative paths, so they work on this folder's own copies.
class KvrCommand : public testing::Test {
 protected:
  void SetUp() override {
    writeFile("kb.kvr", kSource);
    // The build command is itself under test, yet the other commands need its result: a failure
    // here stops the test before its body.
    ASSERT_EQ(kvr("build kb.kvr -o kb.dir").status, 0);
  }

  // A member, so it exists before SetUp writes the first file and lasts until the test is over.
  testsupport::ScratchDirectory scratch;
};

// Both faults must be told in one run, so the compiler has to go on after the first. The status is
// 1 for faulty content, as against 2 for wrong arguments or unusable files.
TEST_F(KvrCommand, BuildRefusesNamingTheLineAndKeepsTheOldFile) {
  writeFile("bad.kvr", "# une erreur\n[1]\nun ☃\n[2x]\ndeux\n");
  // The target holds text that is no knowledge base, so any write to it would show.
  writeFile("kb2.dir", "ancien");
  const Outcome run = kvr("build kb.kvr bad.kvr -o kb2.dir");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "bad.kvr:3: character \"☃\" (U+2603) at column 4 cannot be written in Windows-1252\n"
            "bad.kvr:4: key \"2x\" is not made of decimal digits only\n");
  EXPECT_EQ(readFile("kb2.dir"), "ancien");
}

TEST_F(KvrCommand, DumpBuildsBackTheSameFile) {
  const Outcome dump = kvr("dump kb.dir");
  ASSERT_EQ(dump.status, 0) << dump.err;
  writeFile("dump.kvr", dump.out);
  ASSERT_EQ(kvr("build dump.kvr -o again.dir").status, 0);
  // Compares the bytes of the two bases, not the sources: the dump may lay out and spell the
  // source differently from kb.kvr.
  EXPECT_EQ(readFile("again.dir"), readFile("kb.dir"));
  const Outcome check = kvr("check again.dir");
  EXPECT_EQ(check.status, 0);
  EXPECT_EQ(check.out, "again.dir: no fault\n");
}

TEST_F(KvrCommand, CheckAndDumpReportFaults) {
  std::string damaged = readFile("kb.dir");
  // Skips the first record and the second one's four-byte key to overwrite its line number with
  // 3.0 as a little-endian float. The length is given because the bytes begin with NULs, which
  // would otherwise end the string.
  damaged.replace(engine::kRecordSize + 4, 4, std::string("\x00\x00\x40\x40", 4));  // line 3
  // Three stray bytes after ten whole records are told as a cut eleventh record.
  writeFile("damaged.dir", damaged + "cut");
  const Outcome check = kvr("check damaged.dir");
  EXPECT_EQ(check.status, 1);
  EXPECT_EQ(check.out,
            "damaged.dir: record 11: cut record: 3 of 87 bytes\n"
            "damaged.dir: record 2: line 3, expected 2\n");
  const Outcome dump = kvr("dump damaged.dir");
  EXPECT_EQ(dump.status, 1);
  EXPECT_NE(dump.err.find("damaged.dir has faults"), std::string::npos);
}

struct LookupCase {
  const char* name;
  std::string key;
  engine::Layout layout;
};

void PrintTo(const LookupCase& row, std::ostream* out) {
  *out << row.name;
}

// Joins the built base of KvrCommand to a table of lookups, so each row runs against a fresh
// kb.dir.
class KvrLookup : public KvrCommand, public testing::WithParamInterface<LookupCase> {};

TEST_P(KvrLookup, PrintsWhatTheEngineWrites) {
  std::string expected;
  // The engine, called directly on the same file, supplies the expected text and the outcome, so
  // no text is copied into the table.
  const bool found =
      engine::lookupParagraph("kb.dir", GetParam().key, GetParam().layout, expected).found;
  const std::string layout = GetParam().layout == engine::Layout::Lines ? " --layout lines" : "";
  const Outcome raw = kvr("lookup kb.dir " + GetParam().key + layout + " --raw");
  EXPECT_EQ(raw.status, found ? 0 : 1);
  EXPECT_EQ(raw.out, expected);
  // Gives --layout twice in the row that asks for lines: the later one has to win. It also puts an
  // option before the file name, where the raw run has its options last.
  const Outcome utf8 = kvr("lookup --layout joined kb.dir " + GetParam().key + layout);
  EXPECT_EQ(utf8.status, raw.status);
  EXPECT_EQ(utf8.out, engine::cp1252ToUtf8(expected));
}

// "0010000000" and "10000000" are the same number and so find the same paragraph. The absent key
// must end with status 1, not the 2 of a failed command.
INSTANTIATE_TEST_SUITE_P(
    Kvr, KvrLookup,
    testing::Values(LookupCase{"Paragraph", "10501000000", engine::Layout::Joined},
                    LookupCase{"HelpByLines", "0010000000", engine::Layout::Lines},
                    LookupCase{"HelpJoined", "10000000", engine::Layout::Joined},
                    LookupCase{"Absent", "10502000000", engine::Layout::Joined}),
    [](const auto& row) { return std::string(row.param.name); });

// The introduction's layout: each record a line of its own, where the games' layout runs them on.
TEST_F(KvrCommand, LookupByLinesPrintsARecordALine) {
  writeFile("intro.kvr",
            "[00000000000]\n=Bienvenue dans le jeu.\n=Deuxième ligne d'introduction.\n"
            "=Troisième ligne.\n");
  ASSERT_EQ(kvr("build intro.kvr -o intro.dir").status, 0);
  // The eleven zeros here and the single "0" below name the same key.
  const Outcome lines = kvr("lookup intro.dir 00000000000 --layout lines");
  EXPECT_EQ(lines.status, 0);
  // Each record ends in a carriage return and a line feed, the last one included.
  EXPECT_EQ(lines.out,
            "Bienvenue dans le jeu.\r\nDeuxième ligne d'introduction.\r\nTroisième ligne.\r\n");
  const Outcome joined = kvr("lookup intro.dir 0");
  // The joined layout puts a space after each record, so one also ends the text.
  EXPECT_EQ(joined.out, "Bienvenue dans le jeu. Deuxième ligne d'introduction. Troisième ligne. ");
}

// The table above compares the program with the engine and would pass if both gave nothing; this
// fixes some of the actual words.
TEST_F(KvrCommand, LookupFoundTextIsNotEmpty) {
  const Outcome run = kvr("lookup kb.dir 10501000000");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("La santé, le corps"), std::string::npos);
}

TEST_F(KvrCommand, MeetingsPrintWhatTheEngineWrites) {
  // Three hands: one that holds the meetings of kSource, one with its outer cards missing, and one
  // whose cards meet nowhere in kSource. The last must also end with status 0: finding no meeting
  // is not a failure.
  for (const engine::FiveCards& cards : {engine::FiveCards{"01", "02", "03", "04", "05"},
                                         engine::FiveCards{"", "02", "03", "04", ""},
                                         engine::FiveCards{"07", "08", "09", "10", "11"}}) {
    std::string args = "meetings --raw kb.dir";
    // The engine takes a missing card as an empty string, which the command line writes as "00".
    for (const std::string& card : cards) args += " " + (card.empty() ? "00" : card);
    const Outcome run = kvr(args);
    EXPECT_EQ(run.status, 0) << args;
    EXPECT_EQ(run.out, engine::meetingsText("kb.dir", cards)) << args;
  }
}

TEST_F(KvrCommand, StatsPrintWhatTheLibraryMeasures) {
  writeFile("cards.txt",
            "01\tL'Homme\n02\tLa Femme\n03\tLa Maison\n04\tLes Enfants\n05\tLa Santé\n");
  std::string error;
  const std::vector<kvr::Card> cards = *kvr::parseCardList(readFile("cards.txt"), error);
  // The first pair leaves the settings at their defaults, the second checks that --seed and
  // --draws reach the fields in that order. The same settings must give the same text, so the
  // draws have to depend on the seed alone.
  for (const auto& [options, settings] :
       {std::pair{"", kvr::StatsSettings{}},
        std::pair{" --seed 3 --draws 500", kvr::StatsSettings{3, 500}}}) {
    const Outcome run = kvr(std::string("stats kb.dir cards.txt") + options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              kvr::formatStats(kvr::measureMeetings(readFile("kb.dir"), cards, settings), cards));
  }
  // Adds a text of card 01 that names card 02. The base has the meeting 01 02 but not 02 01, and
  // the order counts, so the naming is reported and the status becomes 1.
  writeFile("named.kvr", kSource + "[10101000000]\nPrès de la Femme.\n");
  ASSERT_EQ(kvr("build named.kvr -o named.dir").status, 0);
  const Outcome named = kvr("stats named.dir cards.txt --draws 10");
  EXPECT_EQ(named.status, 1);
  EXPECT_NE(named.out.find("\n    10101000000 L'Homme names La Femme: no meeting 02 01\n"),
            std::string::npos)
      << named.out;
}

// One command line that must fail, with its status and the start of what it prints; the rest of
// the message is left open, as the system's own wording may follow.
struct FailureCase {
  const char* name;
  std::string args;
  int status;
  std::string err;  // the beginning of standard error
};

void PrintTo(const FailureCase& row, std::ostream* out) {
  *out << row.name;
}

// Runs each row beside a good kb.kvr and kb.dir, so that a row fails for the one reason it names.
class KvrFailure : public KvrCommand, public testing::WithParamInterface<FailureCase> {};

// Each row gets all the awkward files, whichever it uses, so the comparison at the end also covers
// a command that touches a file it was not given.
TEST_P(KvrFailure, ExplainsOnStandardErrorAndWritesNothing) {
  // Files that kvr must neither wait on, nor read whole, nor replace.
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  std::filesystem::create_directory("folder");
  writeFile("victim.txt", "victime");
  std::filesystem::create_symlink("victim.txt", "link.dir");
  writeFile("empty.kvr", "# rien\n\n");
  writeFile("big.kvr", "");
  // One byte past the limit, the smallest size to be refused. Resizing sets the length without
  // writing the content.
  std::filesystem::resize_file("big.kvr", kvr::kMaxSourceBytes + 1);
  writeFile("big.dir", "");
  std::filesystem::resize_file("big.dir", kvr::kMaxBaseBytes + 1);
  // Taken after the last file is made and before the run, so that any difference comes from kvr.
  const auto before = folderContents(".");

  const Outcome run = kvr(GetParam().args);
  EXPECT_EQ(run.status, GetParam().status);
  // If kvr waited on the FIFO or read /dev/zero to its end, the time limit would end it with
  // status 124 and no message.
  EXPECT_TRUE(run.err.starts_with(GetParam().err)) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(folderContents("."), before);
}

// EmptySource alone ends with 1, since its file reads well but holds nothing to write. NoDraws and
// NegativeSeed pass kb.kvr as the card list: the complaint must be about the option, so options
// are checked before the list is parsed. NotACardList gives the same file with good options and
// reaches the list's own error.
INSTANTIATE_TEST_SUITE_P(
    Kvr, KvrFailure,
    testing::Values(
        FailureCase{"NoCommand", "", 2, "kvr: no command given"},
        FailureCase{"UnknownCommand", "compile kb.kvr", 2, "kvr: unknown command \"compile\""},
        FailureCase{"MissingFile", "check absent.dir", 2, "kvr: absent.dir: No such file"},
        FailureCase{"MissingSource", "build kb.kvr absent.kvr -o x.dir", 2,
                    "kvr: absent.kvr: No such file"},
        FailureCase{"Folder", "dump .", 2, "kvr: .: is a folder"},
        FailureCase{"NoOutput", "build kb.kvr", 2, "kvr: build: no output file given"},
        FailureCase{"OutputInMissingFolder", "build kb.kvr -o absent/kb.dir", 2,
                    "kvr: absent/kb.dir: cannot be written: No such file"},
        FailureCase{"OutputFifo", "build kb.kvr -o fifo", 2,
                    "kvr: fifo: is a FIFO, not a regular file: left as it was"},
        FailureCase{"OutputFolder", "build kb.kvr -o folder", 2,
                    "kvr: folder: is a folder, not a regular file: left as it was"},
        FailureCase{"OutputSymbolicLink", "build kb.kvr -o link.dir", 2,
                    "kvr: link.dir: is a symbolic link, not a regular file: left as it was"},
        FailureCase{"EmptySource", "build empty.kvr -o x.dir", 1,
                    "kvr: the sources hold no paragraph: nothing written"},
        FailureCase{"FifoSource", "build kb.kvr fifo -o x.dir", 2,
                    "kvr: fifo: is a FIFO, not a regular file"},
        FailureCase{"SourceTooLarge", "build big.kvr -o x.dir", 2,
                    "kvr: big.kvr: is larger than the 16 MiB that kvr reads"},
        FailureCase{"FifoBase", "check fifo", 2, "kvr: fifo: is a FIFO, not a regular file"},
        FailureCase{"DeviceBase", "dump /dev/zero", 2,
                    "kvr: /dev/zero: is a character device, not a regular file"},
        FailureCase{"LookupInDevice", "lookup /dev/zero 1", 2,
                    "kvr: /dev/zero: is a character device"},
        FailureCase{"MeetingsInFifo", "meetings fifo 01 02 03 04 05", 2, "kvr: fifo: is a FIFO"},
        FailureCase{"CardListInFifo", "stats kb.dir fifo", 2, "kvr: fifo: is a FIFO"},
        FailureCase{"BaseTooLarge", "check big.dir", 2,
                    "kvr: big.dir: is larger than the 87 MiB that kvr reads"},
        FailureCase{"LookupInTooLargeBase", "lookup big.dir 1", 2,
                    "kvr: big.dir: is larger than the 87 MiB"},
        FailureCase{"MissingValue", "build kb.kvr -o", 2, "kvr: build: -o needs a value"},
        FailureCase{"UnknownOption", "check --fast kb.dir", 2, "kvr: check: unknown option --fast"},
        FailureCase{"TooManyArguments", "dump kb.dir kb.dir", 2,
                    "kvr: dump: expected 1 arguments, got 2"},
        FailureCase{"BadKey", "lookup kb.dir 105x", 2, "kvr: bad key \"105x\""},
        FailureCase{"BadLayout", "lookup kb.dir 1 --layout wide", 2, "kvr: lookup: unknown layout"},
        FailureCase{"LookupMissingFile", "lookup absent.dir 1", 2, "kvr: absent.dir: No such file"},
        FailureCase{"BadCard", "meetings kb.dir 01 02 28 04 05", 2, "kvr: bad card \"28\""},
        FailureCase{"OneDigitCard", "meetings kb.dir 01 02 3 04 05", 2, "kvr: bad card \"3\""},
        FailureCase{"MeetingsMissingFile", "meetings absent.dir 01 02 03 04 05", 2,
                    "kvr: absent.dir: No such file"},
        FailureCase{"StatsWithoutCardList", "stats kb.dir", 2,
                    "kvr: stats: expected 2 arguments, got 1"},
        FailureCase{"StatsMissingCardList", "stats kb.dir absent.txt", 2,
                    "kvr: absent.txt: No such file"},
        FailureCase{"NoDraws", "stats kb.dir kb.kvr --draws 0", 2,
                    "kvr: stats: --draws takes a whole number from 1 to 100000000, not \"0\""},
        FailureCase{"NegativeSeed", "stats kb.dir kb.kvr --seed -1", 2,
                    "kvr: stats: --seed takes a whole number"},
        FailureCase{"NotACardList", "stats kb.dir kb.kvr", 2,
                    "kvr: kb.kvr: line 1: expected a two-digit card number"}),
    [](const auto& row) { return std::string(row.param.name); });

// Building over an existing base must keep its permissions, follow no link beside it and leave no
// temporary file.
TEST_F(KvrCommand, BuildReplacesTheTargetThroughAFreshTemporaryFile) {
  // A link planted where a temporary file's name could be guessed is not followed.
  writeFile("victim.txt", "victime");
  std::filesystem::create_symlink("victim.txt", "kb.dir.part");
  // A mode other than the usual one for new files, so that a replacement that did not take over
  // the old mode would show.
  std::filesystem::permissions("kb.dir", std::filesystem::perms(0640));
  writeFile("more.kvr", "[10000000000]\nUn texte de plus.\n");
  const Outcome run = kvr("build kb.kvr more.kvr -o kb.dir");
  ASSERT_EQ(run.status, 0) << run.err;
  // The expected bytes come from the library with the same sources in the same order.
  EXPECT_EQ(readFile("kb.dir"),
            kvr::compileSources({{"kb.kvr", kSource}, {"more.kvr", readFile("more.kvr")}}).bytes);
  EXPECT_EQ(std::filesystem::status("kb.dir").permissions(), std::filesystem::perms(0640));
  // Writing through the planted link would have changed this file.
  EXPECT_EQ(readFile("victim.txt"), "victime");
  EXPECT_TRUE(std::filesystem::is_symlink("kb.dir.part"));
  const std::map<std::string, std::string> contents = folderContents(".");
  std::vector<std::string> names;
  for (const auto& [name, held] : contents) names.push_back(name);
  // The map keeps names sorted, so the list can be compared as it stands; a leftover temporary
  // file would be one name too many.
  EXPECT_EQ(names, (std::vector<std::string>{"kb.dir", "kb.dir.part", "kb.kvr", "more.kvr",
                                             "victim.txt"}));
}

// A build that replaced its target by renaming would turn a device into a regular file; it must
// refuse instead.
TEST_F(KvrCommand, BuildLeavesADeviceAsItWas) {
  // Root could replace a device node: the test then makes one of its own, the null device.
  std::string device = "/dev/null";
  if (::geteuid() == 0) {
    // Device 1, 3 is the null device on Linux. Even root may be denied mknod, in a container for
    // instance, and the test is then skipped rather than tried on the system's own node.
    if (::mknod("null", S_IFCHR | 0666, ::makedev(1, 3)) != 0) GTEST_SKIP() << "no mknod";
    device = "null";
  }
  const Outcome run = kvr("build kb.kvr -o " + device);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "kvr: " + device + ": is a character device, not a regular file: left as it was\n");
  // The message alone would not prove it, so the node itself is looked at again.
  EXPECT_TRUE(isCharacterDevice(device));
}

TEST_F(KvrCommand, BuildThatCannotWriteLeavesNoTemporaryFile) {
  std::string source;
  // A thousand records of 87 bytes come to 87000 bytes, well past the limit, so the write fails
  // partway through.
  for (int key = 1; key <= 1000; ++key) source += "[" + std::to_string(key) + "]\nTexte.\n";
  writeFile("many.kvr", source);
  writeFile("many.dir", "ancien");
  const auto before = folderContents(".");
  // Files of at most a few kilobytes, and EFBIG rather than SIGXFSZ past them.
  const Outcome run = kvr("build many.kvr -o many.dir", "trap '' XFSZ; ulimit -f 16;");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "kvr: many.dir: cannot be written: File too large\n");
  // Shows both that many.dir still holds its old text and that the half-written file is gone.
  EXPECT_EQ(folderContents("."), before);
}

TEST_F(KvrCommand, ErrorLinesQuoteAShortExcerpt) {
  // Ten million characters stay under the 16 MiB limit for a source, so the error comes from the
  // compiler and not from the size check.
  writeFile("token.kvr", "[1]\n" + std::string(10'000'000, 'x') + "\n");
  const Outcome run = kvr("build token.kvr -o token.dir");
  EXPECT_EQ(run.status, 1);
  // The whole of standard error is compared, so the long word cannot appear anywhere else in it.
  // The 79 is what the two floats leave of a record's 87 bytes.
  EXPECT_EQ(run.err, "token.kvr:2: \"" + std::string(40, 'x') +
                         "…\" is 10000000 characters long: more than a record holds (79)\n");
}

TEST_F(KvrCommand, RunningOutOfMemoryIsTold) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
#endif
  // A million keys on one line: a paragraph each, far more memory than 64 MB of address space.
  std::string keys;
  // Four bytes a key make a source of about 4 MB, which passes the size check: it is the memory
  // for the paragraphs that runs out.
  for (int i = 0; i < 1'000'000; ++i) keys += "[1] ";
  writeFile("keys.kvr", keys + "\nUn texte.\n");
  // ulimit -v counts in KiB, so this is 64 MiB. Failing to allocate must end in a message and
  // status 2, not in an abort.
  const Outcome run = kvr("build keys.kvr -o keys.dir", "ulimit -v 65536;");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "kvr: out of memory: the input is too large for the memory this machine gives\n");
  EXPECT_FALSE(std::filesystem::exists("keys.dir"));
}

TEST_F(KvrCommand, HelpDescribesEachCommand) {
  const Outcome general = kvr("--help");
  EXPECT_EQ(general.status, 0);
  // The limits are spelled out in the text, so a change to them must be made here as well. The
  // line break is part of the expected wording.
  EXPECT_NE(general.out.find("a source or a card\nlist of at most 16 MiB, a knowledge base of at "
                             "most 1048576 records (87 MiB)"),
            std::string::npos)
      << general.out;
  // A new command has to be added to this list by hand to have its help checked.
  for (const std::string command : {"build", "dump", "check", "lookup", "meetings", "stats"}) {
    EXPECT_NE(general.out.find("  " + command + " "), std::string::npos) << command;
    const Outcome help = kvr(command + " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: kvr " + command + " ")) << help.out;
  }
}

}  // namespace
