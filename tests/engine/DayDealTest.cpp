// The day's card: dealt by the first draw of a date, placed again at every opening that date
// without a draw, in this run or the next, and dealt anew the next date; the run's draw mode and
// the cards the player laid followed as every game follows them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "Fixtures.h"
#include "engine/DayDeal.h"
#include "engine/Keys.h"
#include "engine/Lancement.h"
#include "engine/Laying.h"

namespace {

using engine::KeptDayCard;
using namespace std::chrono;

// Keeps in memory what the settings would keep, counting the saves.
class MemoryKeeper : public engine::DayCardKeeper {
 public:
  std::optional<KeptDayCard> load() const override { return kept; }
  bool save(const KeptDayCard& card) override {
    ++saves;
    if (!writable) return false;
    kept = card;
    return true;
  }

  std::optional<KeptDayCard> kept;
  int saves = 0;
  bool writable = true;
};

// Random values that pick deck slot `slot` for a draw, after the deal of the deck in card order
// (each slot swapped with itself).
std::vector<float> dealInOrderThenDraw(std::vector<int> slots) {
  std::vector<float> values;
  for (int s = engine::kCardCount; s > 1; --s)
    values.push_back((static_cast<float>(s) - 0.5f) / static_cast<float>(s));
  for (int slot : slots) values.push_back((static_cast<float>(slot) - 0.5f) / engine::kCardCount);
  return values;
}

// A run whose deck is dealt in card order and whose draws pick `slots` in turn.
struct InOrder {
  explicit InOrder(std::vector<int> slots)
      : lancement(testsupport::memoryRun({}, testsupport::sequence(dealInOrderThenDraw(slots)))) {
    lancement.BuildDeck();
  }
  engine::Lancement lancement;
};

TEST(DayDeal, TheFirstDrawOfADateDealsAndKeepsTheCard) {
  MemoryKeeper keeper;
  InOrder lancementRun({9});
  engine::Lancement& lancement = lancementRun.lancement;
  const auto dealt = engine::dealDayCard(lancement, keeper, "2026-12-19", false);
  ASSERT_TRUE(dealt);
  EXPECT_EQ(*dealt, (KeptDayCard{"2026-12-19", 9, false}));
  EXPECT_EQ(keeper.kept, dealt);
  EXPECT_EQ(testsupport::cardNumberAt(lancement, 1), "09");
}

TEST(DayDeal, ADrawAgainThatDateGivesTheSameCardWithoutDrawing) {
  MemoryKeeper keeper;
  InOrder lancementRun({9, 14});
  engine::Lancement& lancement = lancementRun.lancement;
  engine::dealDayCard(lancement, keeper, "2026-12-19", false);
  lancement.SetPosition(1, 0);
  const auto again = engine::dealDayCard(lancement, keeper, "2026-12-19", false);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->card, 9);
  EXPECT_EQ(testsupport::cardNumberAt(lancement, 1), "09");
  EXPECT_EQ(keeper.saves, 1) << "kept once";
  // The draw that was not made is still the next one.
  lancement.DrawPosition(2);
  EXPECT_EQ(testsupport::cardNumberAt(lancement, 2), "14");
}

TEST(DayDeal, TwoRunsOnOneDateShowOneCardAndTheNextDateDealsAnew) {
  MemoryKeeper keeper;
  {
    InOrder firstRun({9});
    engine::Lancement& first = firstRun.lancement;
    engine::dealDayCard(first, keeper, "2026-12-19", false);
  }
  // The second run deals its deck at random: the card is found in whichever slot holds it.
  engine::Lancement second = testsupport::memoryRun({});
  second.BuildDeck();
  const auto placed = engine::placeDayCard(second, keeper, "2026-12-19");
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->card, 9);
  EXPECT_EQ(testsupport::cardNumberAt(second, 1), "09");

  InOrder thirdRun({21});
  engine::Lancement& third = thirdRun.lancement;
  EXPECT_FALSE(engine::placeDayCard(third, keeper, "2026-12-20"));
  EXPECT_EQ(third.SlotAt(1), 0) << "nothing placed before the draw";
  const auto next = engine::dealDayCard(third, keeper, "2026-12-20", false);
  ASSERT_TRUE(next);
  EXPECT_EQ(*next, (KeptDayCard{"2026-12-20", 21, false}));
  EXPECT_EQ(keeper.kept, next);
}

TEST(DayDeal, ACardThatCouldNotBeKeptIsStillDealt) {
  MemoryKeeper keeper;
  keeper.writable = false;
  InOrder lancementRun({3});
  engine::Lancement& lancement = lancementRun.lancement;
  const auto dealt = engine::dealDayCard(lancement, keeper, "2026-12-19", false);
  ASSERT_TRUE(dealt);
  EXPECT_EQ(dealt->card, 3);
  EXPECT_FALSE(engine::placeDayCard(lancement, keeper, "2026-12-19"));
}

TEST(DayDeal, ALaidCardIsKeptAsLaid) {
  MemoryKeeper keeper;
  InOrder lancementRun({9});
  engine::Lancement& lancement = lancementRun.lancement;
  engine::Laying laying({1});
  laying.lay(17);
  lancement.LayCards(laying);
  const auto dealt = engine::dealDayCard(lancement, keeper, "2026-12-19", true);
  ASSERT_TRUE(dealt);
  EXPECT_EQ(*dealt, (KeptDayCard{"2026-12-19", 17, true}));
}

TEST(DayDeal, TheDrawModeInCardOrderDrawsNothing) {
  MemoryKeeper keeper;
  InOrder lancementRun({9});
  engine::Lancement& lancement = lancementRun.lancement;
  lancement.SetDrawMode(1);
  EXPECT_FALSE(engine::dealDayCard(lancement, keeper, "2026-12-19", false));
  EXPECT_FALSE(keeper.kept);
  // What the position held from an earlier game is what it shows, as in every game.
  lancement.SetPosition(1, 4);
  const auto dealt = engine::dealDayCard(lancement, keeper, "2026-12-19", false);
  ASSERT_TRUE(dealt);
  EXPECT_EQ(dealt->card, 4);
}

struct KeptCase {
  std::string name;
  std::optional<KeptDayCard> kept;
  std::string today;
  int card;
};

class DayCardOf : public testing::TestWithParam<KeptCase> {};

TEST_P(DayCardOf, TodaysCardOnly) {
  EXPECT_EQ(engine::dayCardOf(GetParam().kept, GetParam().today), GetParam().card);
}

INSTANTIATE_TEST_SUITE_P(
    DayDeal, DayCardOf,
    testing::Values(KeptCase{"today", KeptDayCard{"2026-12-19", 27, true}, "2026-12-19", 27},
                    KeptCase{"nothing_kept", std::nullopt, "2026-12-19", 0},
                    KeptCase{"yesterday", KeptDayCard{"2026-12-18", 5, false}, "2026-12-19", 0},
                    KeptCase{"tomorrow", KeptDayCard{"2026-12-20", 5, false}, "2026-12-19", 0},
                    KeptCase{"no_clock", KeptDayCard{"", 5, false}, "", 0},
                    KeptCase{"card_0", KeptDayCard{"2026-12-19", 0, false}, "2026-12-19", 0},
                    KeptCase{"card_28", KeptDayCard{"2026-12-19", 28, false}, "2026-12-19", 0}),
    CaseName());

// The same instant is a different date on either side of midnight in the local zone.
TEST(DayDeal, TheDateIsThePlayersLocalDate) {
  const auto lateEvening = sys_days{2026y / 12 / 19} + 23h + 30min;
  {
    testsupport::EnvironmentVariable utc("TZ", "UTC0");
    tzset();
    EXPECT_EQ(engine::localDate(lateEvening), "2026-12-19");
  }
  {
    testsupport::EnvironmentVariable east("TZ", "CET-1");
    tzset();
    EXPECT_EQ(engine::localDate(lateEvening), "2026-12-20");
  }
  tzset();
}

}  // namespace
