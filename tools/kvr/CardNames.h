#pragma once
// Where a text names cards of the deck. A card is named by its noun with a capital, after its
// own article or the forms that the article takes after "de" and "à": "La Santé" and "la
// Santé"; "L'Amour" and "l'Amour" (either apostrophe); "le Pont", "du Pont", "au Pont"; "les
// Enfants", "des Enfants", "aux Enfants". A lower-case noun ("la santé") is a common word.

#include <string>
#include <string_view>
#include <vector>

#include "tools/kvr/CardList.h"

namespace kvr {

class CardNameFinder {
 public:
  explicit CardNameFinder(const std::vector<Card>& cards);

  // The numbers of the cards that the Windows-1252 `text` names, each once, in list order.
  std::vector<std::string> namedCards(std::string_view text) const;

 private:
  struct Name {
    std::string number;
    std::string noun;                   // Windows-1252: "Sant\xE9"
    std::vector<std::string> articles;  // lower case: "le", "du", "au"; "l" for "l'"; none
    bool elided = false;                // "l'" joined to the noun
  };

  bool namesAt(const Name& name, std::string_view text, std::size_t at) const;

  std::vector<Name> names_;
};

}  // namespace kvr
