/*
 * Pins the byte layout of a record by encoding values, then checking the raw bytes or decoding
 * them back.
 */
#include "engine/Record.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::decodeRecord;
using engine::encodeRecord;

TEST(Record, FieldsAreLittleEndianFloatsThenPaddedText) {
  const std::string bytes = encodeRecord(1.0f, 2.0f, "Texte");
  ASSERT_EQ(bytes.size(), engine::kRecordSize);
  // The explicit length 4 is needed because the literal starts with NUL, where a plain C string
  // would end.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x00\x00\x80\x3F", 4));  // 1.0f
  EXPECT_EQ(bytes.substr(4, 4), std::string("\x00\x00\x00\x40", 4));  // 2.0f
  EXPECT_EQ(bytes.substr(8), "Texte" + std::string(engine::kTextSize - 5, ' '));
}

TEST(Record, DecodesWhatItEncodes) {
  // Exact equality holds even for 10501000000, which float rounds to a multiple of 1024: both
  // sides carry the same rounded value.
  for (const float key : {0.0f, 10501000000.0f, 90102030336.0f, -1.5f}) {
    // The encoded string dies with this statement, so the record's text must not point into it.
    const engine::Record record = decodeRecord(encodeRecord(key, 7.0f, "\xB5mot").data());
    EXPECT_EQ(record.key, key);
    EXPECT_EQ(record.line, 7.0f);
    EXPECT_EQ(record.text, "\xB5mot" + std::string(engine::kTextSize - 4, ' '));
  }
}

TEST(Record, NaNFieldsSurviveDecoding) {
  const std::string bytes = encodeRecord(std::nanf(""), std::nanf(""), "");
  const engine::Record record = decodeRecord(bytes.data());
  // NaN never equals itself, so EXPECT_EQ would fail here.
  EXPECT_TRUE(std::isnan(record.key));
  EXPECT_TRUE(std::isnan(record.line));
}

TEST(Record, TextLongerThanTheFieldIsCut) {
  const std::string text(engine::kTextSize + 10, 'x');
  const std::string bytes = encodeRecord(1.0f, 1.0f, text);
  // Stops the test on a wrong size, since decodeRecord gets a pointer without a length.
  ASSERT_EQ(bytes.size(), engine::kRecordSize);
  EXPECT_EQ(decodeRecord(bytes.data()).text, std::string(engine::kTextSize, 'x'));
}

}  // namespace
