/*
 * Parses the card list from text in memory, line by line, and gives up at the first bad line, so a
 * caller gets either the whole list or an error and no cards.
 */
#include "tools/kvr/CardList.h"

#include <algorithm>
#include <set>

#include "engine/Keys.h"

namespace kvr {

std::optional<std::vector<Card>> parseCardList(std::string_view text, std::string& error) {
  std::vector<Card> cards;
  std::set<std::string> numbers;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // A last line without a newline has `end` at the size of the text, and one more would be past
    // it.
    text.remove_prefix(std::min(end + 1, text.size()));
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos || line.starts_with('#')) continue;
    const std::size_t tab = line.find('\t');
    const std::string number(line.substr(0, std::min(tab, line.size())));
    // Without a tab the name stays empty and the check below rejects the line; any later tabs
    // belong to the name.
    const std::string name(tab == std::string_view::npos ? "" : line.substr(tab + 1));
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (number.size() != 2 || !engine::isDigitKey(number) || number == "00" || name.empty()) {
      error = where + "expected a two-digit card number, a tab and a name";
      return std::nullopt;
    }
    if (!numbers.insert(number).second) {
      error = where + "card " + number + " is listed twice";
      return std::nullopt;
    }
    cards.push_back({number, name});
  }
  if (cards.size() < 5) {
    error = "a spread needs five cards, the list has " + std::to_string(cards.size());
    return std::nullopt;
  }
  return cards;
}

}  // namespace kvr
