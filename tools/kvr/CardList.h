#pragma once
// The deck's card list (data/cards.txt): one line per card, its two-digit number, a tab and its
// name; lines that begin with "#" and blank lines are skipped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {

struct Card {
  std::string number;  // "01" to "27", as the game writes it in keys
  std::string name;    // UTF-8, with its article: "La Santé", "L’Amour", "Le Pont"
};

// The cards of the list `text`, or nothing, with `error` saying which line is wrong and why.
std::optional<std::vector<Card>> parseCardList(std::string_view text, std::string& error);

}  // namespace kvr
