// Cards laid by the player: the positions each step fills, the cards refused, the cards taken back,
// and the run holding what was laid in place of its draws.

#include <gtest/gtest.h>

#include <vector>

#include "Fixtures.h"
#include "engine/Keys.h"
#include "engine/Lancement.h"
#include "engine/Laying.h"

namespace {

using engine::GameKind;
using engine::Laying;

TEST(Laying, StepsFillTheirPositionsInTheGamesDrawOrder) {
  EXPECT_EQ(engine::cardsToLay(GameKind::Cross), (std::vector<int>{1, 2, 3, 4, 5}));
  // The Question game starts at 4: positions 1 to 3 hold its upper cards, which this step does not
  // lay.
  EXPECT_EQ(engine::cardsToLay(GameKind::Question), (std::vector<int>{4, 5, 6, 7, 8}));
  // A single player has no marital card, so no complement of it.
  const auto single = [](int position) { return position != 3; };
  // The predicate is asked about card positions, not complement positions. Complement k completes
  // position k - 8, so refusing position 3 drops 11 and keeps the other seven.
  EXPECT_EQ(engine::questionComplementsToLay(single),
            (std::vector<int>{9, 10, 12, 13, 14, 15, 16}));
  const auto married = [](int) { return true; };
  EXPECT_EQ(engine::questionComplementsToLay(married),
            (std::vector<int>{9, 10, 11, 12, 13, 14, 15, 16}));
}

TEST(Laying, CardsGoToThePositionsInOrderOnceEach) {
  // The first list gives the positions in filling order, 6 before 2 and not sorted; the second
  // names cards already on the table, which are refused.
  Laying laying({6, 2}, {4});
  EXPECT_EQ(laying.nextPosition(), 6);
  EXPECT_FALSE(laying.lay(4)) << "a card on the table";
  // 0 and 28 lie just outside the accepted numbers; 27 and 1, the two ends, are taken below.
  EXPECT_FALSE(laying.lay(0));
  EXPECT_FALSE(laying.lay(28));
  EXPECT_TRUE(laying.lay(27));
  EXPECT_FALSE(laying.isFree(27));
  EXPECT_FALSE(laying.lay(27)) << "a card laid twice";
  // The refusals used up no position: 27 went to 6, so 2 comes next.
  EXPECT_EQ(laying.nextPosition(), 2);
  EXPECT_FALSE(laying.full());
  EXPECT_TRUE(laying.lay(1));
  EXPECT_TRUE(laying.full());
  // 0 stands for no position left, which is free for that use because positions count from 1.
  EXPECT_EQ(laying.nextPosition(), 0);
  EXPECT_FALSE(laying.lay(3)) << "every position is filled";
  EXPECT_EQ(laying.cards(), (std::vector<int>{27, 1}));
}

TEST(Laying, TakingBackFreesTheLastCardAndItsPosition) {
  Laying laying({1, 2, 3});
  EXPECT_FALSE(laying.takeBack());
  laying.lay(7);
  laying.lay(8);
  EXPECT_TRUE(laying.takeBack());
  EXPECT_EQ(laying.cards(), std::vector<int>{7});
  EXPECT_TRUE(laying.isFree(8));
  // Card 7 keeps position 1, so the next card goes to 2, which card 8 has just left.
  EXPECT_EQ(laying.nextPosition(), 2);
}

// A journal that keeps every game it is told.
class Journal : public engine::GameJournal {
 public:
  // Both calls append a copy, so the size of games counts first reports and updates alike.
  long long add(const engine::GameRecord& game) override {
    games.push_back(game);
    return 1;
  }
  void update(long long /*entry*/, const engine::GameRecord& game) override {
    games.push_back(game);
  }
  std::vector<engine::GameRecord> games;
};

TEST(LayCards, TheRunHoldsTheLaidCardsInItsShuffledDeckAndDrawsNoMore) {
  testsupport::ScratchDirectory scratch;
  testsupport::writeKnowledgeBase("kvr.dir", testsupport::namedCardTexts());
  engine::Lancement lancement(testsupport::sequence({0.31f, 0.77f, 0.05f, 0.52f, 0.9f}));
  Journal journal;
  lancement.SetJournal(&journal);
  lancement.BuildDeck(0);
  lancement.BeginGame(GameKind::Cross);
  // Noted before the cards are laid, so the comparison below shows that neither laying nor drawing
  // reorders the deck.
  const std::vector<std::string> deck = testsupport::deckNumbers(lancement);

  Laying laying(engine::cardsToLay(GameKind::Cross));
  for (int card : {7, 21, 22, 1, 27}) laying.lay(card);
  lancement.LayCards(laying);

  // These positions are already filled, so drawing them must leave the laid cards in place.
  for (int k = 1; k <= 5; ++k) lancement.DrawPosition(k);
  EXPECT_EQ(lancement.CardsAt(engine::cardsToLay(GameKind::Cross)),
            (std::vector<int>{7, 21, 22, 1, 27}));
  EXPECT_EQ(testsupport::deckNumbers(lancement), deck);
  EXPECT_FALSE(testsupport::drawsAtRandom(lancement));
  ASSERT_TRUE(lancement.CurrentGame());
  EXPECT_TRUE(lancement.CurrentGame()->laid);

  // The journal's first word of the game already says it was laid.
  lancement.ReadPosition(1, 0);
  lancement.NoteShown("La Dominante de votre question.", "texte");
  // One call in all, add or update, so laying and the five draws were not each reported.
  ASSERT_EQ(journal.games.size(), 1u);
  EXPECT_TRUE(journal.games[0].laid);
  EXPECT_EQ(journal.games[0].cards.at(0).number, "07");
}

TEST(LayCards, AGameNotLaidStaysDrawn) {
  engine::Lancement lancement(testsupport::sequence({0.5f}));
  lancement.BeginGame(GameKind::Question);
  EXPECT_FALSE(lancement.CurrentGame()->laid);
  EXPECT_TRUE(testsupport::drawsAtRandom(lancement));
}

}  // namespace
