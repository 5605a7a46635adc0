// Knowledge bases that are missing, short, damaged or fail to read: a lookup never creates the
// file, never reads outside it, always ends, writes at most each record once, and says when it
// came upon damage. Files on disk where the file itself matters, bytes in memory elsewhere.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CaseName.h"
#include "Fixtures.h"
#include "NonRegularFiles.h"
#include "Watchdog.h"
#include "engine/KnowledgeBase.h"
#include "engine/Record.h"
#include "engine/RecordSource.h"

namespace {

using engine::KnowledgeBaseStatus;
using engine::Layout;
using engine::lookupParagraph;
using engine::LookupResult;
using testsupport::writeFile;

// The most one record can add to the output: two line breaks, its text and a line break.
constexpr std::size_t kMostPerRecord = 4 + engine::kTextSize + 2;

// A good base of ten records under five keys, as bytes.
std::string goodBase() {
  // Counted from 1, record 1 has key 100, records 2 to 4 have 200, record 5 has 300, records 6 to
  // 9 have 400 and record 10 has 500. The cuts, bounds and read counts expected below rest on this
  // order, so a paragraph added or moved here changes them.
  return testsupport::knowledgeBaseBytes({{"100", {"a1"}},
                                          {"200", {"b1", "b2", "b3"}},
                                          {"300", {"c1"}},
                                          {"400", {"d1", "d2", "d3", "d4"}},
                                          {"500", {"e1"}}});
}

// Searches bytes in memory, which lets the tests try many damaged variants without a file for
// each. Callers pass an empty `out`, so its size afterwards is what this one lookup wrote.
LookupResult lookUp(std::string_view bytes, std::string_view key, Layout layout, std::string& out) {
  return lookupParagraph(engine::MemoryRecords(bytes), key, layout, out);
}

// The five keys of goodBase() and two it lacks: 150 falls between two of its keys and 600 lies
// past the last, so searches that must miss are run as well.
const std::vector<std::string> kKeys = {"100", "200", "300", "400", "500", "150", "600"};

struct ShortCase {
  const char* name;
  std::size_t length;  // bytes kept of the good base; npos: no file at all
  KnowledgeBaseStatus status;
};

class ShortBase : public testing::TestWithParam<ShortCase> {};

TEST_P(ShortBase, FindsNothingAndCreatesNothing) {
  const testsupport::ScratchDirectory dir;
  if (GetParam().length != std::string::npos) {
    writeFile("kvr.dir", goodBase().substr(0, GetParam().length));
  }
  std::string out;
  const auto result = lookupParagraph("kvr.dir", "100", Layout::Joined, out);
  EXPECT_FALSE(result.found);
  EXPECT_EQ(result.status, GetParam().status);
  EXPECT_EQ(out, "");
  // The file may exist afterwards only if the test wrote it, which catches a lookup that opens a
  // missing base in a mode that creates it.
  EXPECT_EQ(std::filesystem::exists("kvr.dir"), GetParam().length != std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Files, ShortBase,
                         testing::Values(ShortCase{"missing", std::string::npos,
                                                   KnowledgeBaseStatus::Missing},
                                         ShortCase{"empty", 0, KnowledgeBaseStatus::TooShort},
                                         ShortCase{"one_byte_short", engine::kRecordSize - 1,
                                                   KnowledgeBaseStatus::TooShort}),
                         CaseName());

// A directory gives the same status as no file at all, although something of that name exists.
TEST(DamagedBase, ADirectoryOfThatNameIsMissing) {
  const testsupport::ScratchDirectory dir;
  std::filesystem::create_directory("kvr.dir");
  std::string out;
  EXPECT_EQ(lookupParagraph("kvr.dir", "100", Layout::Joined, out).status,
            KnowledgeBaseStatus::Missing);
}

struct NonRegularCase {
  const char* name;
  testsupport::NonRegularFile kind;
};

class NonRegularBase : public testing::TestWithParam<NonRegularCase> {};

// Refused before any read: opening a FIFO without writer would wait for one, a device would read
// without end.
TEST_P(NonRegularBase, IsMissingAtOnce) {
  const testsupport::ScratchDirectory dir;
  testsupport::makeNonRegularFile("kvr.dir", GetParam().kind);
  // Set up before the lookup and alive until the test body ends, so that it covers the whole time
  // in which a lookup could hang on the FIFO or the device.
  const testsupport::Watchdog watchdog(std::string("lookup in ") + GetParam().name);
  std::string out;
  const auto result = lookupParagraph("kvr.dir", "100", Layout::Joined, out);
  EXPECT_EQ(result.status, KnowledgeBaseStatus::Missing);
  EXPECT_FALSE(result.found);
  EXPECT_EQ(out, "");
}

INSTANTIATE_TEST_SUITE_P(Files, NonRegularBase,
                         testing::Values(NonRegularCase{"fifo", testsupport::NonRegularFile::Fifo},
                                         NonRegularCase{"device",
                                                        testsupport::NonRegularFile::Device}),
                         CaseName());

TEST(DamagedBase, CutFileUsesItsWholeRecords) {
  const std::string good = goodBase();
  const testsupport::ScratchDirectory dir;
  // Cut inside the last record (key 500): every earlier paragraph is still whole.
  writeFile("kvr.dir", good.substr(0, good.size() - 40));
  std::string out;
  // Found in full and still marked damaged: the cut tail is reported even when the paragraph asked
  // for is whole.
  const auto whole = lookupParagraph("kvr.dir", "400", Layout::Joined, out);
  EXPECT_TRUE(whole.found);
  EXPECT_TRUE(whole.damaged);
  EXPECT_EQ(out, "d1 d2 d3 d4 ");
  out.clear();
  // Key 500 is left only as a cut record, which is not used. The status stays Ok because nine
  // whole records could be searched; `damaged` alone tells of the cut.
  const auto last = lookupParagraph("kvr.dir", "500", Layout::Joined, out);
  EXPECT_FALSE(last.found);
  EXPECT_TRUE(last.damaged);
  EXPECT_EQ(last.status, KnowledgeBaseStatus::Ok);
  EXPECT_EQ(out, "");
}

TEST(DamagedBase, EveryCutLengthEndsWithinTheWholeRecords) {
  const std::string good = goodBase();
  for (std::size_t length = 0; length <= good.size(); ++length) {
    const std::string_view cut = std::string_view(good).substr(0, length);
    // Integer division drops the cut record. Below one whole record the bound is 0, so `out` must
    // be empty; one byte short of two records gives 1 and leaves room for a single record's
    // output.
    const std::size_t records = length / engine::kRecordSize;
    for (const auto& key : kKeys) {
      std::string out;
      const auto result = lookUp(cut, key, Layout::Joined, out);
      ASSERT_EQ(result.status,
                records == 0 ? KnowledgeBaseStatus::TooShort : KnowledgeBaseStatus::Ok);
      ASSERT_LE(out.size(), records * kMostPerRecord) << "length " << length << " key " << key;
    }
  }
}

// Paragraph 200 of three records follows record 1; the search for 200 lands first on record 4
// (of seven), its third line, whose line field each case replaces.
struct LineFieldCase {
  const char* name;
  float line;
  const char* text;
  bool damaged;
};

class BadLineField : public testing::TestWithParam<LineFieldCase> {};

TEST_P(BadLineField, BackUpStaysWithinTheFileAndTheKey) {
  std::string bytes = testsupport::knowledgeBaseBytes({{"100", {"a1"}},
                                                       {"200", {"b1", "b2", "b3"}},
                                                       {"300", {"c1"}},
                                                       {"400", {"d1"}},
                                                       {"500", {"e1"}}});
  const std::string third = engine::encodeRecord(200.0f, GetParam().line, "b3");
  // Record 4 begins at 3 * kRecordSize because offsets count from 0. Its key and text stay as they
  // were, so only the line field differs.
  bytes.replace(3 * engine::kRecordSize, engine::kRecordSize, third);
  std::string out;
  const auto result = lookUp(bytes, "200", Layout::Joined, out);
  EXPECT_TRUE(result.found);
  EXPECT_EQ(out, GetParam().text);
  EXPECT_EQ(result.damaged, GetParam().damaged);
}

// Zero, negative and NaN lines give no step back, so the output starts at the record the search
// hit. Lines that are too large, up to infinity, end at the first record of key 200 and lose
// nothing; 4 would otherwise reach record 1, which has key 100. A fraction of 2.5 gives the same
// text as 2.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadLineField,
    testing::Values(
        LineFieldCase{"right", 3.0f, "b1 b2 b3 ", false},
        LineFieldCase{"one_too_few", 2.0f, "b2 b3 ", true},
        LineFieldCase{"first", 1.0f, "b3 ", true}, LineFieldCase{"fraction", 2.5f, "b2 b3 ", true},
        LineFieldCase{"zero", 0.0f, "b3 ", true}, LineFieldCase{"negative", -7.0f, "b3 ", true},
        LineFieldCase{"nan", std::numeric_limits<float>::quiet_NaN(), "b3 ", true},
        LineFieldCase{"past_the_key", 4.0f, "b1 b2 b3 ", true},
        LineFieldCase{"past_record_one", 50.0f, "b1 b2 b3 ", true},
        LineFieldCase{"huge", 3e38f, "b1 b2 b3 ", true},
        LineFieldCase{"infinite", std::numeric_limits<float>::infinity(), "b1 b2 b3 ", true}),
    CaseName());

// Ordered comparisons with NaN are false and it equals nothing, so such a key is neither below,
// above nor equal to the key sought. The search must still end, match none of the nine records and
// report damage.
TEST(DamagedBase, NaNKeysEndTheSearch) {
  std::string bytes;
  for (int i = 1; i <= 9; ++i) {
    bytes += engine::encodeRecord(std::numeric_limits<float>::quiet_NaN(), 1.0f, "nan");
  }
  for (const auto& key : kKeys) {
    std::string out;
    const auto result = lookUp(bytes, key, Layout::Joined, out);
    EXPECT_FALSE(result.found);
    EXPECT_TRUE(result.damaged) << key;
    EXPECT_EQ(out, "");
  }
}

TEST(DamagedBase, UnsortedRecordsEndTheSearchWithoutRepeats) {
  const std::string good = goodBase();
  // The records in reverse order.
  std::string reversed;
  // Walks back from the end one record at a time, which needs a size that is a whole multiple of
  // kRecordSize; otherwise the unsigned offset would pass 0 and wrap around.
  for (std::size_t offset = good.size(); offset > 0; offset -= engine::kRecordSize) {
    reversed += good.substr(offset - engine::kRecordSize, engine::kRecordSize);
  }
  for (const auto& key : kKeys) {
    std::string out;
    // Whether the key is found is left open, since a search by halves may miss it in this order.
    // What must hold is that no record is written twice and that the disorder is reported, even
    // for 150 and 600, which the base lacks.
    const auto result = lookUp(reversed, key, Layout::Joined, out);
    EXPECT_LE(out.size(), 4 * kMostPerRecord) << key;  // no key has more than four records
    EXPECT_TRUE(result.damaged) << key;
  }
}

TEST(DamagedBase, FlippedBytesInKeysAndLinesNeverLeadOutside) {
  const std::string good = goodBase();
  const std::size_t records = good.size() / engine::kRecordSize;
  for (std::size_t record = 0; record < records; ++record) {
    for (std::size_t field = 0; field < engine::kKeySize + engine::kLineSize; ++field) {
      // Each value overwrites the byte and may equal the one already there, leaving the base
      // sound. The checks below therefore cover status and output size, not `damaged`. The size
      // bound allows each of the ten records to be written once.
      for (const char flip : {'\xFF', '\x7F', '\x80', '\x00'}) {
        std::string bytes = good;
        bytes[record * engine::kRecordSize + field] = flip;
        for (const auto& key : kKeys) {
          for (const Layout layout : {Layout::Joined, Layout::Lines}) {
            std::string out;
            const auto result = lookUp(bytes, key, layout, out);
            ASSERT_EQ(result.status, KnowledgeBaseStatus::Ok);
            ASSERT_LE(out.size(), records * kMostPerRecord)
                << "record " << record << " byte " << field << " key " << key;
          }
        }
      }
    }
  }
}

// Record 2 (key 200) holds the case's text, between two sound records.
struct TextByteCase {
  const char* name;
  // A std::string and not a C string, since some rows hold NUL bytes, at which a C string would
  // end.
  std::string text;
  std::string written;  // what the lookup of 200 writes
  bool damaged;
};

class TextBytes : public testing::TestWithParam<TextByteCase> {};

TEST_P(TextBytes, ForeignBytesAreLeftOutAndTold) {
  const std::string bytes = engine::encodeRecord(100.0f, 1.0f, "a1") +
                            engine::encodeRecord(200.0f, 1.0f, GetParam().text) +
                            engine::encodeRecord(300.0f, 1.0f, "c1");
  std::string out;
  const auto result = lookUp(bytes, "200", Layout::Joined, out);
  EXPECT_TRUE(result.found);
  EXPECT_EQ(out, GetParam().written);
  EXPECT_EQ(result.damaged, GetParam().damaged);
}

// "b", `byte`, "1".
std::string between(char byte) {
  // The brace list builds the string from its three characters, so a NUL in the middle is kept.
  return std::string{'b', byte, '1'};
}

// Removed bytes leave no gap: b, tab, 1 becomes b1, followed by the space that Joined puts after
// each text. A text of nothing but foreign bytes still counts as found and writes that space
// alone. NUL padding is reported as damage too. Bytes from 0x80 up are negative where char is
// signed, so a plain comparison with 0x20 would wrongly drop the y_diaeresis row.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextBytes,
    testing::Values(
        TextByteCase{"nul", between('\0'), "b1 ", true},
        TextByteCase{"nul_padding", "b1" + std::string(engine::kTextSize - 2, '\0'), "b1 ", true},
        TextByteCase{"tab", between('\t'), "b1 ", true},
        TextByteCase{"line_breaks", "b\r\n1", "b1 ", true},
        TextByteCase{"escape", between('\x1B'), "b1 ", true},
        TextByteCase{"delete", between('\x7F'), "b1 ", true},
        TextByteCase{"undefined_81", between('\x81'), "b1 ", true},
        TextByteCase{"undefined_8D", between('\x8D'), "b1 ", true},
        TextByteCase{"undefined_8F", between('\x8F'), "b1 ", true},
        TextByteCase{"undefined_90", between('\x90'), "b1 ", true},
        TextByteCase{"undefined_9D", between('\x9D'), "b1 ", true},
        // Left out first, so that the layout mark behind them still counts.
        TextByteCase{"before_a_paragraph_mark", std::string("\0\xB5", 2) + "b1", "\r\n\r\nb1 ",
                     true},
        TextByteCase{"only_foreign_bytes", std::string(engine::kTextSize, '\x90'), " ", true},
        // Their neighbours are characters.
        TextByteCase{"euro", between('\x80'), between('\x80') + " ", false},
        TextByteCase{"capital_z_caron", between('\x8E'), between('\x8E') + " ", false},
        TextByteCase{"small_z_caron", between('\x9E'), between('\x9E') + " ", false},
        TextByteCase{"no_break_space", between('\xA0'), between('\xA0') + " ", false},
        TextByteCase{"y_diaeresis", between('\xFF'), between('\xFF') + " ", false},
        TextByteCase{"tilde", between('~'), "b~1 ", false}),
    CaseName());

// A base whose reads fail from the `failFrom`-th read on, as a disk error would.
class FailingRecords : public engine::RecordSource {
 public:
  // The failing read itself is not counted as left: with `failFrom` 1 none succeeds, with 9 the
  // first eight do.
  FailingRecords(std::string_view bytes, int failFrom) : bytes_(bytes), readsLeft_(failFrom - 1) {}
  std::uint64_t size() const override { return bytes_.size(); }
  bool read(std::uint64_t offset, std::span<char> bytes) const override {
    // The count drops on every call, also once it is below zero, so after the first failure no
    // later read succeeds. The && keeps the base from being touched by a read that is to fail.
    return readsLeft_-- > 0 && bytes_.read(offset, bytes);
  }

 private:
  engine::MemoryRecords bytes_;
  // Mutable because read() is const in the interface but has to count its calls.
  mutable int readsLeft_;
};

TEST(DamagedBase, AFailedReadIsUnreadableAndKeepsWhatWasWritten) {
  // The lookup of 400 reads records 5 and 8 in its search, 5 again to see whether the paragraph
  // starts earlier (a failure there only leaves that question open), then 6 to 10.
  const std::string good = goodBase();
  // Indexed by failFrom - 1. The reads are records 5, 8, 5, 6, 7, 8, 9, 10, so text first appears
  // when the fifth fails, after record 6 gave d1. When the eighth fails all four lines are out,
  // but the status is still Unreadable, as record 10 was needed to see that the paragraph had
  // ended.
  const std::vector<std::string> written = {"",    "",       "",          "",
                                            "d1 ", "d1 d2 ", "d1 d2 d3 ", "d1 d2 d3 d4 "};
  for (int failFrom = 1; failFrom <= 8; ++failFrom) {
    std::string out;
    const auto result = lookupParagraph(FailingRecords(good, failFrom), "400", Layout::Joined, out);
    EXPECT_EQ(result.status, KnowledgeBaseStatus::Unreadable) << failFrom;
    EXPECT_EQ(out, written[failFrom - 1]) << failFrom;
  }
  std::string out;
  // The ninth read would be the first to fail, so an Ok status here shows that the lookup is done
  // after eight.
  EXPECT_EQ(lookupParagraph(FailingRecords(good, 9), "400", Layout::Joined, out).status,
            KnowledgeBaseStatus::Ok);
  EXPECT_EQ(out, "d1 d2 d3 d4 ");
}

}  // namespace
