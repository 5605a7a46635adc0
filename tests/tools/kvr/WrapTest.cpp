/*
 * Checks how wrapWords lays a mark and a list of words out in records of at most engine::kTextSize
 * bytes. Two tables cover the edges by hand: one gives the exact records expected, the other gives
 * input that must be refused together with the source line to report. A last test feeds generated
 * text through the same call and checks rules instead of fixed output, measuring with
 * firstPieceLength whether a record could have taken more.
 */
#include "tools/kvr/Wrap.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Record.h"

namespace {

using kvr::Word;
using kvr::wrapWords;

// Kept as a plain char so that it compares equal to a byte of a std::string whether char is signed
// or not.
constexpr char kMu = '\xB5';  // "µ" in Windows-1252

std::vector<Word> words(std::initializer_list<std::string> texts) {
  std::vector<Word> result;
  int line = 0;
  for (const std::string& text : texts) result.push_back({text, ++line});
  return result;
}

// Two words of 39 bytes and the space between them make 39 + 1 + 39 = 79, exactly a full record;
// one byte more has to split them.
const std::string a39(39, 'a'), b39(39, 'b'), c79(79, 'c');

struct WrapCase {
  const char* name;
  std::string mark;
  std::vector<Word> words;
  std::vector<std::string> records;
};

void PrintTo(const WrapCase& row, std::ostream* out) {
  *out << row.name;
}

class WrapTable : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapTable, FillsRecordsUpTo79Bytes) {
  const kvr::Wrapped wrapped = wrapWords(GetParam().mark, GetParam().words);
  EXPECT_TRUE(wrapped.errors.empty());
  EXPECT_EQ(wrapped.records, GetParam().records);
}

INSTANTIATE_TEST_SUITE_P(
    Wrap, WrapTable,
    testing::Values(
        WrapCase{"ExactlyFull", "", words({a39, b39}), {a39 + " " + b39}},
        WrapCase{"OneByteOver", "", words({a39, b39 + "b"}), {a39, b39 + "b"}},
        WrapCase{"NewLineMarkCounts", " ", words({a39, b39}), {" " + a39, b39}},
        WrapCase{"ParagraphMarkCounts", "\xB5", words({a39, b39}), {"\xB5" + a39, b39}},
        WrapCase{"MarkWithRoom", " ", words({"un", "deux"}), {" un deux"}},
        WrapCase{"WholeRecordWord", "", words({"x", c79, "y"}), {"x", c79, "y"}},
        WrapCase{"MarkAlone", " ", {}, {" "}}, WrapCase{"NothingAtAll", "", {}, {}},
        // "µm" would begin the second record and read as a mark: it goes on with the word before.
        WrapCase{
            "MicroWordNeverBeginsARecord", "", words({a39, b39, "\xB5m"}), {a39, b39 + " \xB5m"}}),
    [](const auto& row) { return std::string(row.param.name); });

struct TooLongCase {
  const char* name;
  std::string mark;
  std::vector<Word> words;
  int line;
};

void PrintTo(const TooLongCase& row, std::ostream* out) {
  *out << row.name;
}

class TooLongTable : public testing::TestWithParam<TooLongCase> {};

TEST_P(TooLongTable, IsReportedAtItsLine) {
  const kvr::Wrapped wrapped = wrapWords(GetParam().mark, GetParam().words);
  // Stops the test here on a wrong count, since the next line reads the first error.
  ASSERT_EQ(wrapped.errors.size(), 1u);
  EXPECT_EQ(wrapped.errors[0].line, GetParam().line);
  for (const std::string& record : wrapped.records) EXPECT_LE(record.size(), engine::kTextSize);
}

INSTANTIATE_TEST_SUITE_P(
    Wrap, TooLongTable,
    testing::Values(TooLongCase{"WordOf80", "", words({"x", c79 + "c"}), 2},
                    TooLongCase{"WordOf79AfterMark", " ", words({c79}), 1},
                    TooLongCase{"GluedToMicroWord", "", words({"x", c79, "\xB5m"}), 2},
                    TooLongCase{"MicroFirstWithoutMark", "", words({"\xB5m", "x"}), 1}),
    [](const auto& row) { return std::string(row.param.name); });

// The length of the words that begin `record` and cannot be parted: up to the first space that a
// micro sign does not follow.
std::size_t firstPieceLength(const std::string& record) {
  // For "ww µw ww" the space at 2 is skipped because a micro sign follows, and the one at 5 ends
  // the piece, giving 5. Without such a space, npos is cut down to the record's length.
  std::size_t space = record.find(' ');
  while (space != std::string::npos && space + 1 < record.size() && record[space + 1] == kMu) {
    space = record.find(' ', space + 1);
  }
  return std::min(space, record.size());
}

// Many word lengths, the micro sign now and then: records never exceed the limit, hold the words
// in order, never begin with a mark after the first, and are full (the next word did not fit).
TEST(Wrap, KeepsItsRulesOnVariedText) {
  std::uint32_t seed = 12345;
  const auto next = [&seed](std::uint32_t range) {
    // Unsigned arithmetic wraps round by definition, so the fixed seed gives the same texts on
    // every run.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  for (int round = 0; round < 200; ++round) {
    std::vector<Word> input;
    std::string joined;
    for (std::uint32_t n = 1 + next(60); n > 0; --n) {
      std::string text(1 + next(20), 'w');
      if (next(8) == 0) text[0] = kMu;
      // The first word must not begin with a micro sign, which would be an error when there is no
      // mark.
      if (input.empty()) text[0] = 'w';
      joined += (joined.empty() ? "" : " ") + text;
      input.push_back({text, 1});
    }
    const std::string mark = round % 2 ? " " : "";
    const kvr::Wrapped wrapped = wrapWords(mark, input);
    ASSERT_TRUE(wrapped.errors.empty());
    std::string rejoined;
    for (std::size_t i = 0; i < wrapped.records.size(); ++i) {
      const std::string& record = wrapped.records[i];
      ASSERT_LE(record.size(), engine::kTextSize);
      if (i > 0) {
        ASSERT_NE(record[0], ' ');
        ASSERT_NE(record[0], kMu);
        const std::string& before = wrapped.records[i - 1];
        // The earlier record, a joining space and the next inseparable piece must exceed the limit
        // together; otherwise the piece should have gone on the earlier record.
        ASSERT_GT(before.size() + 1 + firstPieceLength(record), engine::kTextSize) << "room left";
      }
      rejoined += (i > 0 ? " " : "") + record;
    }
    // Joining the records with single spaces must give back the whole input, so a lost, doubled or
    // reordered word shows here.
    EXPECT_EQ(rejoined, mark + joined);
  }
}

}  // namespace
