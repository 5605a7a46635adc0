#pragma once
// A reading as it is saved, printed or read back from the journal: the game, the date, the
// Question game's setup and the cards, then each text under its caption, then the player's note
// under "Mes notes".

#include <string>
#include <string_view>
#include <vector>

#include "engine/GameRecord.h"

namespace engine {

// The whole reading as UTF-8 text with "\n" line breaks. `game` null: the texts alone (a reading
// window shown outside any game).
std::string gameText(const GameRecord* game, const std::vector<ShownText>& texts);

// What a game whose cards the player laid from a deck of their own is called wherever a kept game
// is shown: in the journal's list, on its page and in a saved reading; the journal's search finds
// it by these words.
inline constexpr std::string_view kLaidCards = "lames posées";

// The heading of the player's own note on a kept game, the last part of its page.
inline constexpr std::string_view kNotesHeading = "Mes notes";

// "2024-05-01 14:03:27" as the player reads it: "01/05/2024 à 14:03".
std::string shownDate(const std::string& playedAt);

}  // namespace engine
