#pragma once
// Follows the game in progress: what it is, its setup, the cards shown and the texts shown. The
// journal hears of the game once a card has been read, and after every change from then on; a
// game left before its first card read is never kept. A card read is part of the text that shows
// its reading: the journal hears of both at once, when that text is shown.

#include <optional>

#include "engine/GameRecord.h"

namespace engine {

class GameRecorder {
 public:
  // Where games are kept; nullptr keeps nothing (the game is still followed). Not owned.
  void setJournal(GameJournal* journal) { journal_ = journal; }

  // A new game starts; the one before, if any, is over.
  void begin(GameKind game, std::string playedAt);
  void setup(SetupAnswers answers);
  // A card shown at its position; `read` when its reading was composed (a drawn card): the
  // journal then hears of it with the next text shown.
  void card(ShownCard card, bool read);
  void text(ShownText text);
  // The player lays the game's cards from a deck of their own: the journal hears of it with the
  // game's next change.
  void markLaid();
  // The game is over: nothing more is added to it. A card read since the last text is kept.
  void end();

  // The game in progress, or nullptr between games.
  const GameRecord* current() const { return game_ ? &*game_ : nullptr; }
  // The journal's entry of the game in progress: 0 until the journal keeps it, and between games.
  long long entry() const { return entry_; }

 private:
  void keep();

  GameJournal* journal_ = nullptr;
  std::optional<GameRecord> game_;
  bool cardRead_ = false;
  bool cardPending_ = false;  // a card read that the journal has not heard of yet
  long long entry_ = 0;
};

}  // namespace engine
