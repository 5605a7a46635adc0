/*
 * Feeds byte strings to kvr::checkKnowledgeBase and compares the faults it returns, in order, with
 * a table of expected ones. Most rows encode their records through fileOf; the others cut, empty
 * or re-pad the bytes, to get files that the encoder is not asked for. A fault is matched by its
 * record number, counted from 1, and by the beginning of its message. Record 0 stands for the file
 * as a whole.
 */
#include "tools/kvr/Checker.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Record.h"

namespace {

struct R {
  float key;
  float line;
  std::string text = "texte";
};

std::string fileOf(const std::vector<R>& records) {
  std::string bytes;
  for (const R& r : records) bytes += engine::encodeRecord(r.key, r.line, r.text);
  return bytes;
}

// A record whose text is padded with `byte` in place of spaces.
std::string paddedWith(char byte) {
  std::string bytes = engine::encodeRecord(1, 1, "texte");
  // The two floats fill bytes 0 to 7 and "texte" bytes 8 to 12, so the padding starts at byte 13:
  // column 6 of the text.
  std::fill(bytes.begin() + 13, bytes.end(), byte);
  return bytes;
}

struct CheckCase {
  const char* name;
  std::string bytes;
  std::vector<std::pair<std::size_t, std::string>> faults;  // record and message beginning
};

void PrintTo(const CheckCase& row, std::ostream* out) {
  *out << row.name;
}

class CheckTable : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckTable, ReportsEachFaultWithItsRecord) {
  const std::vector<kvr::Fault> faults = kvr::checkKnowledgeBase(GetParam().bytes);
  // Fatal on purpose: the loop indexes both lists by the same counter.
  ASSERT_EQ(faults.size(), GetParam().faults.size());
  for (std::size_t i = 0; i < faults.size(); ++i) {
    EXPECT_EQ(faults[i].record, GetParam().faults[i].first) << faults[i].message;
    EXPECT_TRUE(faults[i].message.starts_with(GetParam().faults[i].second)) << faults[i].message;
  }
}

const float kNaN = std::nanf("");
// Five records of 87 bytes make 435. The "Cut" row drops 40 and leaves 395: four whole records and
// 47 bytes of the fifth.
const std::string kGood = fileOf({{0, 1}, {1, 1}, {1, 2, ""}, {1, 3, "\xB5para"}, {5e10f, 1}});

INSTANTIATE_TEST_SUITE_P(
    Check, CheckTable,
    testing::Values(
        CheckCase{"WellFormed", kGood, {}},
        CheckCase{"Cut", kGood.substr(0, kGood.size() - 40), {{5, "cut record: 47 of 87 bytes"}}},
        CheckCase{"Empty", "", {{0, "the file holds no record"}}},
        CheckCase{"Unsorted",
                  fileOf({{1, 1}, {3, 1}, {2, 1}, {4, 1}}),
                  {{3, "key 2 is below the key 3 before it"}}},
        CheckCase{"NaNKey", fileOf({{1, 1}, {kNaN, 1}, {2, 1}}), {{2, "key is NaN"}}},
        CheckCase{"LineSkipped",
                  fileOf({{1, 1}, {1, 3}, {1, 4}}),
                  {{2, "line 3, expected 2"}, {3, "line 4, expected 3"}}},
        CheckCase{"KeyStartsAtLine2", fileOf({{1, 1}, {2, 2}}), {{2, "line 2, expected 1"}}},
        CheckCase{"LineZeroAndNaN",
                  fileOf({{1, 0}, {1, kNaN}}),
                  {{1, "line 0, expected 1"}, {2, "line nan, expected 2"}}},
        CheckCase{"KeysNoDigitsSpell",
                  fileOf({{-1, 1}, {0.5f, 1}, {INFINITY, 1}}),
                  {{1, "key -1 cannot"}, {2, "key 0.5 cannot"}, {3, "key inf cannot"}}},
        CheckCase{"NulPadding", paddedWith('\0'), {{1, "NUL byte at column 6"}}},
        CheckCase{
            "ControlByte", fileOf({{1, 1, "un\x1B"}}), {{1, "control byte 0x1B at column 3"}}},
        CheckCase{"UndefinedByte",
                  fileOf({{1, 1, "\x81"}}),
                  {{1, "byte 0x81 at column 1 is not Windows-1252"}}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
