// The game in progress as the journal hears of it: a card read reaches the journal with the text
// that shows its reading, so that every text shown is one change of the journal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameRecorder.h"

namespace {

using engine::GameKind;
using engine::GameRecord;

// Keeps what each call told.
class Journal : public engine::GameJournal {
 public:
  long long add(const GameRecord& game) override {
    calls.push_back(game);
    return 1;
  }
  void update(long long entry, const GameRecord& game) override {
    EXPECT_EQ(entry, 1);
    calls.push_back(game);
  }
  std::vector<GameRecord> calls;
};

class GameRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recorder.setJournal(&journal);
    recorder.begin(GameKind::Question, "2024-05-01 14:03:27");
  }
  void readCards(int first, int last) {
    for (int k = first; k <= last; ++k) recorder.card({k, "0" + std::to_string(k), "Lame"}, true);
  }
  Journal journal;
  engine::GameRecorder recorder;
};

TEST_F(GameRecorderTest, CardsReadReachTheJournalWithTheTextThatShowsThem) {
  recorder.setup({"Masculin", "Le Travail", "Marié"});
  recorder.card({1, "01", "L’Homme"}, false);  // an upper card, before any reading
  EXPECT_TRUE(journal.calls.empty());
  readCards(4, 8);
  EXPECT_TRUE(journal.calls.empty());
  recorder.text({"Explication des Lames", "Les cinq lames."});
  ASSERT_EQ(journal.calls.size(), 1u);
  EXPECT_EQ(journal.calls[0].cards.size(), 6u);
  EXPECT_EQ(journal.calls[0].texts.size(), 1u);
  EXPECT_EQ(journal.calls[0].setup.status, "Marié");

  readCards(9, 9);
  readCards(12, 16);
  recorder.text({"Explication des Lames", "Les compléments."});
  ASSERT_EQ(journal.calls.size(), 2u);
  EXPECT_EQ(journal.calls[1].cards.size(), 12u);
  recorder.text({"Explication des Lames", "Les cinq lames."});
  EXPECT_EQ(journal.calls.size(), 3u);
}

TEST_F(GameRecorderTest, ACardReadWithoutATextIsKeptWhenTheGameEnds) {
  readCards(4, 4);
  recorder.text({"Explication des Lames", "Une lame."});
  readCards(5, 5);
  EXPECT_EQ(journal.calls.size(), 1u);
  recorder.end();
  ASSERT_EQ(journal.calls.size(), 2u);
  EXPECT_EQ(journal.calls[1].cards.size(), 2u);
  recorder.end();  // nothing left to keep
  EXPECT_EQ(journal.calls.size(), 2u);
}

TEST_F(GameRecorderTest, AGameWithoutACardReadIsNeverKept) {
  recorder.card({1, "01", "L’Homme"}, false);
  recorder.text({"Explication des Lames", ""});
  recorder.end();
  EXPECT_TRUE(journal.calls.empty());
}

}  // namespace
