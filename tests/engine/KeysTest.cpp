/*
 * Checks how the text keys of the knowledge base are built and how they turn into numbers. CardKey
 * and MeetingKey make keys of eleven digits, and keyValue reads a key as a float, which is too
 * coarse to keep all of these digits. The tests fix which keys become equal that way and which
 * must stay apart.
 */
#include "engine/Keys.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "CaseName.h"

namespace {

using engine::keyValue;

struct KeyCase {
  const char* name;
  const char* key;
  float value;
};

class KeyValue : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyValue, RoundsTheDigitsToTheNearestFloat) {
  EXPECT_EQ(keyValue(GetParam().key), GetParam().value);
}

// Near 9 x 10^10 floats are 8192 apart, so the keys for three, four and five cards starting 01,
// 02, 03 all become 90102030336, while the pair, 30000 lower, gets a value of its own. Reading
// stops at the first character that is not a digit, a key without digits gives 0, and one too
// large gives infinity instead of an error.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyValue,
    testing::Values(KeyCase{"five_cards", "90102030405", 90102030336.0f},
                    KeyCase{"four_cards", "90102030400", 90102030336.0f},
                    KeyCase{"three_cards", "90102030000", 90102030336.0f},
                    KeyCase{"pair", "90102000000", 90101997568.0f},
                    KeyCase{"card_01_section_0", "10100000000", 10099999744.0f},
                    KeyCase{"card_01_section_1", "10101000000", 10101000192.0f},
                    KeyCase{"introduction", "00000000000", 0.0f},
                    KeyCase{"help", "0010000000", 10000000.0f},
                    KeyCase{"small_exact", "16777217", 16777216.0f},  // ties go to even
                    KeyCase{"leading_digits_only", "123abc", 123.0f},
                    KeyCase{"no_digit", "abc", 0.0f},
                    KeyCase{"twenty_five_digits", "1000000000000000000000000", 1e24f},
                    // Rounded once from all its digits: the exact value of a float reads as it.
                    KeyCase{"twenty_eight_digits", "5250000622071343184361816064",
                            5250000622071343184361816064.0f},
                    KeyCase{"past_the_largest_float", "1000000000000000000000000000000000000000",
                            std::numeric_limits<float>::infinity()}),
    CaseName());

TEST(KeyValue, NeighbouringSectionsOfOneCardStayApart) {
  // 10^10 keys are 1024 apart as floats: sections a million apart never merge.
  for (int card = 1; card <= 27; ++card) {
    const std::string number = engine::twoDigitNumber(card);
    EXPECT_NE(keyValue(engine::CardKey(number, engine::kSectionName)),
              keyValue(engine::CardKey(number, engine::kSectionMeaning)));
    EXPECT_NE(keyValue(engine::CardKey(number, engine::kSectionMeaning)),
              keyValue(engine::CardKey(number, engine::kSectionAdvice)));
  }
}

// Stricter than keyValue, which reads "123abc" as 123: here one other character, a leading space,
// a sign or an empty text is enough to refuse the key.
TEST(Keys, DigitKeysAreDigitsOnly) {
  EXPECT_TRUE(engine::isDigitKey("00000000000"));
  EXPECT_TRUE(engine::isDigitKey("7"));
  EXPECT_FALSE(engine::isDigitKey(""));
  EXPECT_FALSE(engine::isDigitKey("1050100000a"));
  EXPECT_FALSE(engine::isDigitKey(" 105"));
  EXPECT_FALSE(engine::isDigitKey("-105"));
}

TEST(Keys, CardNumbersHaveTwoDigits) {
  EXPECT_EQ(engine::twoDigitNumber(0), "00");
  EXPECT_EQ(engine::twoDigitNumber(5), "05");
  EXPECT_EQ(engine::twoDigitNumber(10), "10");
  EXPECT_EQ(engine::twoDigitNumber(27), "27");
}

// The key is a 1, the two digits of the card and eight digits for the section: 1, 05 and 01000000
// give 10501000000.
TEST(Keys, CardKeyJoinsOneCardNumberAndSection) {
  EXPECT_EQ(engine::CardKey("05", engine::kSectionMeaning), "10501000000");
  EXPECT_EQ(engine::CardKey("27", engine::kSectionAdvice), "12702000000");
  EXPECT_EQ(engine::CardKey("01", engine::kSectionName), "10100000000");
}

// A 9 is followed by two digits for each card, then zeros up to eleven. Five cards fill it
// exactly, 1 + 5 x 2 = 11, while a pair leaves six zeros. The cards keep the order of the run, and
// the span only refers to the vector, which must outlive it.
TEST(Keys, MeetingKeyPadsTheRunToElevenDigits) {
  const std::vector<std::string> cards{"01", "02", "03", "04", "05"};
  const std::span<const std::string> all(cards);
  EXPECT_EQ(engine::MeetingKey(all), "90102030405");
  EXPECT_EQ(engine::MeetingKey(all.first(4)), "90102030400");
  EXPECT_EQ(engine::MeetingKey(all.first(3)), "90102030000");
  EXPECT_EQ(engine::MeetingKey(all.first(2)), "90102000000");
  EXPECT_EQ(engine::MeetingKey(all.subspan(3, 2)), "90405000000");
}

}  // namespace
