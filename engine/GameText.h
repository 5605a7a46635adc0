#pragma once
// A reading as it is saved, printed or read back from the journal: the game, the date, the
// Question game's setup and the cards, then each text under its caption.

#include <string>
#include <vector>

#include "engine/GameRecord.h"

namespace engine {

// The whole reading as UTF-8 text with "\n" line breaks. `game` null: the texts alone (a reading
// window shown outside any game).
std::string gameText(const GameRecord* game, const std::vector<ShownText>& texts);

// "2024-05-01 14:03:27" as the player reads it: "01/05/2024 à 14:03".
std::string shownDate(const std::string& playedAt);

}  // namespace engine
