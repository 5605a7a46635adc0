#pragma once
// One game played, as the journal keeps it and as a saved or printed reading starts: which game,
// when, the Question game's three answers, the cards shown with their positions, the texts
// shown, in order, and the note the player wrote on it in the journal. Also what a journal is
// told as a game goes on.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameDescription.h"

namespace engine {

// The game's name as the menu gives it: "La Croix", "Les Questions".
std::string_view gameName(GameKind game);

struct ShownCard {
  int position = 0;    // spread position, 1 to 16
  std::string number;  // "01" to "27"
  std::string name;    // "L’Homme"
  bool operator==(const ShownCard&) const = default;
};

struct ShownText {
  std::string caption;  // the reading window's caption when the text was shown
  std::string text;     // UTF-8 with CR LF line breaks, as composed
  bool operator==(const ShownText&) const = default;
};

// The Question game's answers, as the setup's captions ("Masculin", "Le Travail", "Marié");
// `status` is empty when the setup did not ask it.
struct SetupAnswers {
  std::string sex;
  std::string subject;
  std::string status;
  bool operator==(const SetupAnswers&) const = default;
};

struct GameRecord {
  GameKind game = GameKind::Cross;
  std::string playedAt;  // local date and time, "2024-05-01 14:03:27"
  SetupAnswers setup;    // a game that has a setup only
  std::vector<ShownCard> cards;
  std::vector<ShownText> texts;
  bool laid = false;  // the player laid the cards of a deck of their own rather than drawing them
  std::string note = {};  // "Mes notes": the player's own words on the game, as typed ("\n" breaks)
  bool operator==(const GameRecord&) const = default;
};

// `when` as local date and time, "2024-05-01 14:03:27".
std::string localDateTime(std::chrono::system_clock::time_point when);

// Where the games played are kept. Told of a game from its first card read, then after every
// change; each call holds the whole game as it now stands: the setup may change, cards and texts
// are only added after those told before.
class GameJournal {
 public:
  virtual ~GameJournal() = default;
  // Keeps `game` as a new entry; returns the entry's number, or 0 when it was not kept.
  virtual long long add(const GameRecord& game) = 0;
  // Brings the entry `entry`, given by add, up to date with `game`, writing what changed.
  virtual void update(long long entry, const GameRecord& game) = 0;
};

}  // namespace engine
