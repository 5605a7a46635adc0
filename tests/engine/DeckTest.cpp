/*
 * Checks how the deck is built and how positions are dealt from it, mostly by feeding Lancement
 * random values chosen in advance. BuildDeck puts the 27 cards into slots, in card order or
 * shuffled; DrawPosition then gives a position a slot number, and FaceOf or cardNumberAt leads
 * from that slot to the card. A position thus holds a slot and not a card, which is why the tests
 * compare slots and card numbers separately. Several tests also count the values taken from the
 * source, since a needless redraw would shift every later draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
  // The count lives in the test, because the source is handed over to the Lancement and can't be
  // asked afterwards. The int must outlive the Lancement that owns this source.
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
  // For n = 14 this is 13.5 / 27 = 0.5, and 27 times that has the integer part 13, so slot 14
  // comes out. Staying half a band from either edge keeps float rounding from moving the result to
  // a neighbour.
  return (static_cast<float>(n) - 0.5f) / kCardCount;
}

TEST(BuildDeck, CardOrderPutsCardNInSlotN) {
  Lancement lancement(testsupport::sequence({0.0f}));
  lancement.BuildDeck(1);
  for (int slot = 1; slot <= kCardCount; ++slot) {
    const std::string number = engine::twoDigitNumber(slot);
    EXPECT_EQ(lancement.FaceOf(slot).number, slot);
    EXPECT_EQ(lancement.FaceOf(slot).pictureName, "kvr" + number + ".jpg");
    EXPECT_EQ(lancement.FindDeckSlot(number), slot);
  }
  EXPECT_EQ(lancement.FaceOf(10).pictureName, "kvr10.jpg");
  // A number that no card bears gives 0, which can't be mistaken for a slot because slots start at
  // 1.
  EXPECT_EQ(lancement.FindDeckSlot("28"), 0);
}

// Negative modes count as card order too, so the mode must be tested against zero and not for
// being positive or equal to 1.
TEST(BuildDeck, AnyNonZeroModeIsCardOrder) {
  for (const int mode : {1, -1, 7}) {
    Lancement lancement;
    lancement.BuildDeck(mode);
    for (int slot = 1; slot <= kCardCount; ++slot) {
      EXPECT_EQ(lancement.FindDeckSlot(engine::twoDigitNumber(slot)), slot) << mode;
      EXPECT_EQ(lancement.FaceOf(slot).number, slot) << mode;
    }
  }
}

TEST(BuildDeck, ShuffleGivesEachCardOnceAndEveryCardCanReachEverySlot) {
  Lancement lancement(testsupport::seededRandom());
  // Index 0 is left unused in both dimensions so that slots and cards index the table by their own
  // numbers.
  std::array<std::array<bool, kCardCount + 1>, kCardCount + 1> seen{};  // [slot][card]
  for (int build = 0; build < 3000; ++build) {
    lancement.BuildDeck(0);
    std::vector<std::string> numbers = testsupport::deckNumbers(lancement);
    // Numbers are padded to two digits, so sorting them as text is also sorting them by value:
    // card 9 is "09" and comes before "10".
    std::sort(numbers.begin(), numbers.end());
    for (int card = 1; card <= kCardCount; ++card) {
      const std::string number = engine::twoDigitNumber(card);
      ASSERT_EQ(numbers[card - 1], number);
    }
    for (int slot = 1; slot <= kCardCount; ++slot) {
      const engine::CardFace face = lancement.FaceOf(slot);
      seen[slot][face.number] = true;
      EXPECT_EQ(face.pictureName, "kvr" + engine::twoDigitNumber(face.number) + ".jpg");
    }
  }
  // A card that could never stay in place, or never reach the last slot, shows here.
  for (int slot = 1; slot <= kCardCount; ++slot) {
    // With an even shuffle, a given card misses a given slot in all 3000 builds with a chance of
    // (26/27)^3000, around 10^-49, so a gap in the table points to the shuffle and not to bad
    // luck.
    for (int card = 1; card <= kCardCount; ++card) {
      EXPECT_TRUE(seen[slot][card]) << "card " << card << " never in slot " << slot;
    }
  }
}

// A value of 1.0 would pick one slot past the end, -0.5 one before the start, and converting NaN
// to an int is undefined in C++. Whatever the source returns, the deck must keep its 27 different
// cards: no equal neighbours once sorted, "01" first and "27" last.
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
  // Deck and positions take their values from the same generator, one after the other, so the
  // order of these calls is part of what a seed determines. Positions are drawn upwards because a
  // draw is compared with the positions below it.
  for (int k = 1; k <= kPositionCount; ++k) lancement.DrawPosition(k);
  std::vector<std::string> deal = testsupport::deckNumbers(lancement);
  for (int k = 1; k <= kPositionCount; ++k) deal.push_back(testsupport::cardNumberAt(lancement, k));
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
  int slot;
};

class FirstDraw : public testing::TestWithParam<DrawCase> {};

// The expected slot is put at position 1 beforehand, so the draw lands on the slot already there.
// Were the position compared with itself, it would count as taken and a second value would be
// used; the count of 1 rules that out.
TEST_P(FirstDraw, IsTheIntegerPartOf27TimesTheDrawPlusOne) {
  int draws = 0;
  Lancement lancement(std::make_unique<CountingRandom>(std::vector{GetParam().draw}, draws));
  lancement.SetPosition(1, GetParam().slot);  // a position is never compared with itself
  lancement.DrawPosition(1);
  EXPECT_EQ(lancement.SlotAt(1), GetParam().slot);
  EXPECT_EQ(draws, 1);
}

// The cases sit at the edges of the bands: 27 x 0.037 = 0.999 gives slot 1, a hair over 1/27 gives
// slot 2, and the largest float below 1 must still give 27 and not round up to 28.
INSTANTIATE_TEST_SUITE_P(Draws, FirstDraw,
                         testing::Values(DrawCase{"zero", 0.0f, 1},
                                         DrawCase{"just_below_one_band", 0.037f, 1},
                                         DrawCase{"one_band", 1.0f / 27.0f + 1e-6f, 2},
                                         DrawCase{"half", 0.5f, 14},
                                         DrawCase{"largest", 0.99999994f, 27}),
                         CaseName());

TEST(DrawPosition, RedrawsWhileALowerPositionHoldsTheSlot) {
  int draws = 0;
  Lancement lancement(std::make_unique<CountingRandom>(
      std::vector{drawFor(3), drawFor(1), drawFor(4), drawFor(9)}, draws));
  // Slots 3, 1 and 4 are refused because positions 3, 1 and 4 hold them; slot 9 is free, so the
  // fourth value is kept.
  testsupport::setPositions(lancement, {1, 2, 3, 4});
  lancement.DrawPosition(5);
  EXPECT_EQ(lancement.SlotAt(5), 9);
  EXPECT_EQ(draws, 4);
}

// Only positions 1 to 3 matter when position 4 is drawn. They hold 0, 5 and 0, so slot 6 is
// accepted at once although position 6 holds it.
TEST(DrawPosition, ZeroAndHigherPositionsDoNotForceARedraw) {
  int draws = 0;
  Lancement lancement(std::make_unique<CountingRandom>(std::vector{drawFor(6)}, draws));
  testsupport::setPositions(lancement, {0, 5, 0, 0, 0, 6});  // position 6 is above the one drawn
  lancement.DrawPosition(4);
  EXPECT_EQ(lancement.SlotAt(4), 6);
  EXPECT_EQ(draws, 1);
}

TEST(DrawPosition, AllSixteenPositionsHoldDistinctSlots) {
  Lancement lancement(testsupport::seededRandom());
  for (int round = 0; round < 300; ++round) {
    // From the second round on, the higher positions still hold slots of the round before. They
    // may clash for a while, but each is replaced in turn, so the sixteen are distinct once the
    // loop ends.
    for (int k = 1; k <= kPositionCount; ++k) lancement.DrawPosition(k);
    std::vector<int> slots = testsupport::positionSlots(lancement);
    std::sort(slots.begin(), slots.end());
    ASSERT_EQ(std::adjacent_find(slots.begin(), slots.end()), slots.end());
    ASSERT_GE(slots.front(), 1);
    ASSERT_LE(slots.back(), 27);
  }
}

// An empty position stays empty and a filled one keeps its slot, and no value is taken from the
// source.
TEST(DrawPosition, NonZeroDrawModeKeepsEveryPosition) {
  int draws = 0;
  Lancement lancement(std::make_unique<CountingRandom>(std::vector{0.5f}, draws));
  lancement.SetDrawMode(1);
  lancement.SetPosition(2, 8);
  lancement.DrawPosition(1);
  lancement.DrawPosition(2);
  EXPECT_EQ(lancement.SlotAt(1), 0);
  EXPECT_EQ(lancement.SlotAt(2), 8);
  EXPECT_FALSE(testsupport::drawsAtRandom(lancement));
  EXPECT_EQ(draws, 0);
}

TEST(DrawPosition, PositionsOutsideOneToSixteenAreLeftAlone) {
  int draws = 0;
  Lancement lancement(std::make_unique<CountingRandom>(std::vector{0.5f}, draws));
  lancement.DrawPosition(0);
  lancement.DrawPosition(17);
  EXPECT_EQ(draws, 0);
  EXPECT_EQ(testsupport::positionSlots(lancement), std::vector<int>(kPositionCount, 0));
}

struct SlotCase {
  const char* name;
  int position;  // the slot put at the position
  int slot;
};

class SlotAt : public testing::TestWithParam<SlotCase> {};

// The deck is shuffled here so that the slot number and the card number usually differ; the
// expected text therefore goes through FaceOf. A position without a card gives an empty text, not
// "00".
TEST_P(SlotAt, IsADeckSlotOrNoCard) {
  Lancement lancement(testsupport::seededRandom());
  lancement.BuildDeck(0);
  lancement.SetPosition(7, GetParam().position);
  EXPECT_EQ(lancement.SlotAt(7), GetParam().slot);
  EXPECT_EQ(
      testsupport::cardNumberAt(lancement, 7),
      GetParam().slot == 0 ? "" : engine::twoDigitNumber(lancement.FaceOf(GetParam().slot).number));
}

INSTANTIATE_TEST_SUITE_P(Positions, SlotAt,
                         testing::Values(SlotCase{"first", 1, 1}, SlotCase{"middle", 5, 5},
                                         SlotCase{"last", 27, 27}, SlotCase{"no_card", 0, 0},
                                         SlotCase{"past_the_deck", 28, 0},
                                         SlotCase{"negative", -3, 0}),
                         CaseName());

TEST(SlotAt, PositionsOutsideTheTableHoldNoCard) {
  Lancement lancement;
  lancement.BuildDeck(1);
  // Every real position holds slot 3, so a read that strayed to a neighbouring entry would show 3
  // instead of 0.
  testsupport::setPositions(lancement, std::vector<int>(kPositionCount, 3));
  EXPECT_EQ(lancement.SlotAt(0), 0);
  EXPECT_EQ(lancement.SlotAt(17), 0);
  EXPECT_EQ(lancement.SlotAt(-1), 0);
  lancement.SetPosition(17, 5);  // ignored
  EXPECT_EQ(lancement.SlotAt(17), 0);
}

}  // namespace
