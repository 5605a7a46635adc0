// Runs the kvr program itself: exit statuses, messages, and output equal to the engine's.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <ostream>

#include "Fixtures.h"
#include "engine/Cp1252.h"
#include "engine/KnowledgeBase.h"
#include "engine/Meetings.h"
#include "engine/Record.h"
#include "tools/kvr/Stats.h"

namespace {

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

using testsupport::readFile;
using testsupport::writeFile;

// Runs "kvr ARGS" (a shell command line) in the scratch folder.
Outcome kvr(const std::string& args) {
  const std::string command = std::string(KVR_PROGRAM) + " " + args + " >out.txt 2>err.txt";
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile("out.txt"), readFile("err.txt")};
}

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

class KvrCommand : public testing::Test {
 protected:
  void SetUp() override {
    writeFile("kb.kvr", kSource);
    ASSERT_EQ(kvr("build kb.kvr -o kb.dir").status, 0);
  }

  testsupport::ScratchDirectory scratch;
};

TEST_F(KvrCommand, BuildRefusesNamingTheLineAndKeepsTheOldFile) {
  writeFile("bad.kvr", "# une erreur\n[1]\nun ☃\n[2x]\ndeux\n");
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
  EXPECT_EQ(readFile("again.dir"), readFile("kb.dir"));
  const Outcome check = kvr("check again.dir");
  EXPECT_EQ(check.status, 0);
  EXPECT_EQ(check.out, "again.dir: no fault\n");
}

TEST_F(KvrCommand, CheckAndDumpReportFaults) {
  std::string damaged = readFile("kb.dir");
  damaged.replace(engine::kRecordSize + 4, 4, std::string("\x00\x00\x40\x40", 4));  // line 3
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

class KvrLookup : public KvrCommand, public testing::WithParamInterface<LookupCase> {};

TEST_P(KvrLookup, PrintsWhatTheEngineWrites) {
  std::string expected;
  const bool found =
      engine::lookupParagraph("kb.dir", GetParam().key, GetParam().layout, expected).found;
  const std::string layout =
      GetParam().layout == engine::Layout::Paragraphs ? " --layout paragraphs" : "";
  const Outcome raw = kvr("lookup kb.dir " + GetParam().key + layout + " --raw");
  EXPECT_EQ(raw.status, found ? 0 : 1);
  EXPECT_EQ(raw.out, expected);
  const Outcome utf8 = kvr("lookup --layout joined kb.dir " + GetParam().key + layout);
  EXPECT_EQ(utf8.status, raw.status);
  EXPECT_EQ(utf8.out, engine::cp1252ToUtf8(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Kvr, KvrLookup,
    testing::Values(LookupCase{"Paragraph", "10501000000", engine::Layout::Joined},
                    LookupCase{"HelpInParagraphs", "0010000000", engine::Layout::Paragraphs},
                    LookupCase{"HelpJoined", "10000000", engine::Layout::Joined},
                    LookupCase{"Absent", "10502000000", engine::Layout::Joined}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(KvrCommand, LookupFoundTextIsNotEmpty) {
  const Outcome run = kvr("lookup kb.dir 10501000000");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("La santé, le corps"), std::string::npos);
}

TEST_F(KvrCommand, MeetingsPrintWhatTheEngineWrites) {
  for (const engine::FiveCards& cards : {engine::FiveCards{"01", "02", "03", "04", "05"},
                                         engine::FiveCards{"", "02", "03", "04", ""},
                                         engine::FiveCards{"07", "08", "09", "10", "11"}}) {
    std::string args = "meetings --raw kb.dir";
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
  for (const auto& [options, settings] :
       {std::pair{"", kvr::StatsSettings{}},
        std::pair{" --seed 3 --draws 500", kvr::StatsSettings{3, 500}}}) {
    const Outcome run = kvr(std::string("stats kb.dir cards.txt") + options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              kvr::formatStats(kvr::measureMeetings("kb.dir", readFile("kb.dir"), cards, settings),
                               cards));
  }
  writeFile("named.kvr", kSource + "[10101000000]\nPrès de la Femme.\n");
  ASSERT_EQ(kvr("build named.kvr -o named.dir").status, 0);
  const Outcome named = kvr("stats named.dir cards.txt --draws 10");
  EXPECT_EQ(named.status, 1);
  EXPECT_NE(named.out.find("\n    10101000000 L'Homme names La Femme: no meeting 02 01\n"),
            std::string::npos)
      << named.out;
}

struct FailureCase {
  const char* name;
  std::string args;
  int status;
  std::string err;  // the beginning of standard error
};

void PrintTo(const FailureCase& row, std::ostream* out) {
  *out << row.name;
}

class KvrFailure : public KvrCommand, public testing::WithParamInterface<FailureCase> {};

TEST_P(KvrFailure, ExplainsOnStandardError) {
  const Outcome run = kvr(GetParam().args);
  EXPECT_EQ(run.status, GetParam().status);
  EXPECT_TRUE(run.err.starts_with(GetParam().err)) << run.err;
  EXPECT_EQ(run.out, "");
}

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
                    "kvr: absent/kb.dir: cannot be written"},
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

TEST_F(KvrCommand, HelpDescribesEachCommand) {
  const Outcome general = kvr("--help");
  EXPECT_EQ(general.status, 0);
  for (const std::string command : {"build", "dump", "check", "lookup", "meetings", "stats"}) {
    EXPECT_NE(general.out.find("  " + command + " "), std::string::npos) << command;
    const Outcome help = kvr(command + " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: kvr " + command + " ")) << help.out;
  }
}

}  // namespace
