#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "CaseName.h"
#include "Fixtures.h"
#include "engine/Keys.h"
#include "engine/Lancement.h"

namespace {

using engine::kCardCount;
using engine::kPositionCount;
using engine::Lancement;

// A fixed sequence that also counts the draws made from it.
class CountingRandom : public engine::RandomSource {
 public:
  CountingRandom(std::vector<float> values, int& draws)
      : values_(std::move(values)), draws_(draws) {}
  float next() override {
    ++draws_;
    return values_.next();
  }

 private:
  testsupport::SequenceRandom values_;
  int& draws_;
};

// The draw in [0, 1) that gives card or slot n: the middle of its 1/27 band.
float drawFor(int n) {
  return (static_cast<float>(n) - 0.5f) / kCardCount;
}

TEST(BuildDeck, CardOrderPutsCardNInSlotN) {
  Lancement lancement(testsupport::sequence({0.0f}));
  lancement.BuildDeck(1);
  for (int slot = 1; slot <= kCardCount; ++slot) {
    const std::string number = engine::twoDigitNumber(slot);
    EXPECT_EQ(lancement.DeckNumber(slot), number);
    EXPECT_EQ(lancement.DeckPicture(slot), "kvr" + number + ".jpg");
    EXPECT_EQ(lancement.FindDeckSlot(number), slot);
  }
  EXPECT_EQ(lancement.DeckPicture(10), "kvr10.jpg");
  EXPECT_EQ(lancement.FindDeckSlot("28"), 0);
}

TEST(BuildDeck, AnyNonZeroModeIsCardOrder) {
  for (const int mode : {1, -1, 7}) {
    Lancement lancement;
    lancement.BuildDeck(mode);
    for (int slot = 1; slot <= kCardCount; ++slot) {
      EXPECT_EQ(lancement.FindDeckSlot(lancement.DeckNumber(slot)), slot) << mode;
      EXPECT_EQ(std::stoi(lancement.DeckNumber(slot)), slot) << mode;
    }
  }
}

TEST(BuildDeck, ShuffleGivesEachCardOnceAndEveryCardCanReachEverySlot) {
  Lancement lancement(testsupport::seededRandom());
  std::array<std::array<bool, kCardCount + 1>, kCardCount + 1> seen{};  // [slot][card]
  for (int build = 0; build < 3000; ++build) {
    lancement.BuildDeck(0);
    std::vector<std::string> numbers = testsupport::deckNumbers(lancement);
    std::sort(numbers.begin(), numbers.end());
    for (int card = 1; card <= kCardCount; ++card) {
      const std::string number = engine::twoDigitNumber(card);
      ASSERT_EQ(numbers[card - 1], number);
    }
    for (int slot = 1; slot <= kCardCount; ++slot) {
      const int card = std::stoi(lancement.DeckNumber(slot));
      seen[slot][card] = true;
      EXPECT_EQ(lancement.DeckPicture(slot), "kvr" + lancement.DeckNumber(slot) + ".jpg");
    }
  }
  // A card that could never stay in place, or never reach the last slot, shows here.
  for (int slot = 1; slot <= kCardCount; ++slot) {
    for (int card = 1; card <= kCardCount; ++card) {
      EXPECT_TRUE(seen[slot][card]) << "card " << card << " never in slot " << slot;
    }
  }
}

TEST(BuildDeck, SourceOutsideItsRangeStillGivesAPermutation) {
  for (const float value : {1.0f, 5.0f, -0.5f, std::numeric_limits<float>::quiet_NaN()}) {
    Lancement lancement(testsupport::sequence({value}));
    lancement.BuildDeck(0);
    std::vector<std::string> numbers = testsupport::deckNumbers(lancement);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end()) << value;
    EXPECT_EQ(numbers.front(), "01");
    EXPECT_EQ(numbers.back(), "27");
  }
}

// What a run deals from a generator seeded with `seed`: its deck, then positions 1 to 16.
std::vector<std::string> dealOf(std::uint64_t seed) {
  Lancement lancement(engine::makeSeededRandom(seed));
  lancement.BuildDeck(0);
  for (int k = 1; k <= kPositionCount; ++k) lancement.DrawPosition(k);
  std::vector<std::string> deal = testsupport::deckNumbers(lancement);
  for (int k = 1; k <= kPositionCount; ++k) deal.push_back(lancement.CardNumberAt(k));
  return deal;
}

TEST(BuildDeck, ASeedDealsTheSameCardsEachTime) {
  EXPECT_EQ(dealOf(20240527), dealOf(20240527));
  EXPECT_NE(dealOf(20240527), dealOf(20240528));
  EXPECT_NE(dealOf(1), dealOf(std::uint64_t{1} << 32));  // the seed's upper half counts too
}

struct DrawCase {
  const char* name;
  float draw;
  float slot;
};

class FirstDraw : public testing::TestWithParam<DrawCase> {};

TEST_P(FirstDraw, IsTheIntegerPartOf27TimesTheDrawPlusOne) {
  int draws = 0;
  Lancement lancement(std::make_unique<CountingRandom>(std::vector{GetParam().draw}, draws));
  lancement.SetPosition(1, GetParam().slot);  // a position is never compared with itself
  lancement.DrawPosition(1);
  EXPECT_EQ(lancement.PositionValue(1), GetParam().slot);
  EXPECT_EQ(draws, 1);
}

INSTANTIATE_TEST_SUITE_P(Draws, FirstDraw,
                         testing::Values(DrawCase{"zero", 0.0f, 1.0f},
                                         DrawCase{"just_below_one_band", 0.037f, 1.0f},
                                         DrawCase{"one_band", 1.0f / 27.0f + 1e-6f, 2.0f},
                                         DrawCase{"half", 0.5f, 14.0f},
                                         DrawCase{"largest", 0.99999994f, 27.0f}),
                         CaseName());

TEST(DrawPosition, RedrawsWhileALowerPositionHoldsTheSlot) {
  int draws = 0;
  Lancement lancement(std::make_unique<CountingRandom>(
      std::vector{drawFor(3), drawFor(1), drawFor(4), drawFor(9)}, draws));
  testsupport::setPositions(lancement, {1, 2, 3, 4});
  lancement.DrawPosition(5);
  EXPECT_EQ(lancement.PositionValue(5), 9.0f);
  EXPECT_EQ(draws, 4);
}

TEST(DrawPosition, ZeroAndHigherPositionsDoNotForceARedraw) {
  int draws = 0;
  Lancement lancement(std::make_unique<CountingRandom>(std::vector{drawFor(6)}, draws));
  testsupport::setPositions(lancement, {0, 5, 0, 0, 0, 6});  // position 6 is above the one drawn
  lancement.DrawPosition(4);
  EXPECT_EQ(lancement.PositionValue(4), 6.0f);
  EXPECT_EQ(draws, 1);
}

TEST(DrawPosition, AllSixteenPositionsHoldDistinctSlots) {
  Lancement lancement(testsupport::seededRandom());
  for (int round = 0; round < 300; ++round) {
    for (int k = 1; k <= kPositionCount; ++k) lancement.DrawPosition(k);
    std::vector<float> slots = testsupport::positionValues(lancement);
    std::sort(slots.begin(), slots.end());
    ASSERT_EQ(std::adjacent_find(slots.begin(), slots.end()), slots.end());
    ASSERT_GE(slots.front(), 1.0f);
    ASSERT_LE(slots.back(), 27.0f);
    for (const float slot : slots) ASSERT_EQ(slot, std::floor(slot));
  }
}

TEST(DrawPosition, NonZeroDrawModeKeepsEveryPosition) {
  int draws = 0;
  Lancement lancement(std::make_unique<CountingRandom>(std::vector{0.5f}, draws));
  lancement.SetDrawMode(1);
  lancement.SetPosition(2, 8.0f);
  lancement.DrawPosition(1);
  lancement.DrawPosition(2);
  EXPECT_EQ(lancement.PositionValue(1), 0.0f);
  EXPECT_EQ(lancement.PositionValue(2), 8.0f);
  EXPECT_EQ(draws, 0);
}

TEST(DrawPosition, PositionsOutsideOneToSixteenAreLeftAlone) {
  int draws = 0;
  Lancement lancement(std::make_unique<CountingRandom>(std::vector{0.5f}, draws));
  lancement.DrawPosition(0);
  lancement.DrawPosition(17);
  EXPECT_EQ(draws, 0);
  EXPECT_EQ(testsupport::positionValues(lancement), std::vector<float>(kPositionCount, 0.0f));
}

struct SlotCase {
  const char* name;
  float position;
  int slot;
};

class SlotAt : public testing::TestWithParam<SlotCase> {};

TEST_P(SlotAt, RoundsThePositionToADeckSlot) {
  Lancement lancement(testsupport::seededRandom());
  lancement.BuildDeck(0);
  lancement.SetPosition(7, GetParam().position);
  EXPECT_EQ(lancement.SlotAt(7), GetParam().slot);
  EXPECT_EQ(lancement.CardNumberAt(7),
            GetParam().slot == 0 ? "" : lancement.DeckNumber(GetParam().slot));
}

INSTANTIATE_TEST_SUITE_P(
    Positions, SlotAt,
    testing::Values(SlotCase{"whole", 5.0f, 5}, SlotCase{"rounded_up", 4.6f, 5},
                    SlotCase{"near_the_top", 26.7f, 27}, SlotCase{"no_card", 0.0f, 0},
                    SlotCase{"below_one", 0.4f, 0}, SlotCase{"past_the_deck", 28.0f, 0},
                    SlotCase{"negative", -3.0f, 0},
                    SlotCase{"nan", std::numeric_limits<float>::quiet_NaN(), 0}),
    CaseName());

TEST(SlotAt, PositionsOutsideTheTableHoldNoCard) {
  Lancement lancement;
  lancement.BuildDeck(1);
  testsupport::setPositions(lancement, std::vector<float>(kPositionCount, 3.0f));
  EXPECT_EQ(lancement.SlotAt(0), 0);
  EXPECT_EQ(lancement.SlotAt(17), 0);
  EXPECT_EQ(lancement.CardNumberAt(-1), "");
}

}  // namespace
