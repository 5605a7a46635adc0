/*
 * Builds the record of the game in progress and passes it to the journal. Calls between begin and
 * end change game_, and keep hands over the whole record, first with add, then with update under
 * the number add gave.
 */
#include "engine/GameRecorder.h"

#include <utility>

namespace engine {

void GameRecorder::begin(GameKind game, std::string playedAt) {
  game_ = GameRecord{game, std::move(playedAt), {}, {}, {}};
  cardRead_ = false;
  cardPending_ = false;
  entry_ = 0;
}

void GameRecorder::setup(SetupAnswers answers) {
  if (!game_) return;
  game_->setup = std::move(answers);
  keep();
}

void GameRecorder::card(ShownCard card, bool read) {
  if (!game_) return;
  game_->cards.push_back(std::move(card));
  cardRead_ = cardRead_ || read;
  cardPending_ = cardPending_ || read;
  if (!read) keep();
}

void GameRecorder::text(ShownText text) {
  if (!game_) return;
  game_->texts.push_back(std::move(text));
  keep();
}

void GameRecorder::markLaid() {
  if (game_) game_->laid = true;
}

void GameRecorder::end() {
  // Must come before the reset, since keep reads game_.
  if (game_ && cardPending_) keep();
  game_.reset();
  cardRead_ = false;
  cardPending_ = false;
  entry_ = 0;
}

void GameRecorder::keep() {
  cardPending_ = false;
  if (!journal_ || !cardRead_) return;
  // Still 0 after an add that kept nothing, so the next change tries add again.
  if (entry_ == 0) {
    entry_ = journal_->add(*game_);
  } else {
    journal_->update(entry_, *game_);
  }
}

}  // namespace engine
