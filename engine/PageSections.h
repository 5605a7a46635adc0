#pragma once
// A game's readings as a page lays them out: each text the game showed once, under the heading
// the game gave it, cut into the parts of the cards it reads, each card called by its role, and
// its lines as paragraphs set apart evenly whatever line breaks the game composed them with. A
// text shown again as it was (the Question game's "Synthèse" after "Tirage") is laid out the
// first time only; a text that a later one gathers with more (a Cross reading that its synthesis
// gathers) is laid out only there. Two texts shown under the same caption are told apart by
// what they hold.

#include <string>
#include <vector>

#include "engine/GameRecord.h"

namespace engine {

struct PagePart {
  int position = 0;     // the card's position; 0 when the text reads no card of the spread
  std::string role;     // "Première lame : La Santé"; empty for position 0
  std::string heading;  // the game's own heading over the card in a composed text, or empty
  std::vector<std::string> paragraphs;  // the text's lines, blank lines left out
  bool operator==(const PagePart&) const = default;
};

struct PageSection {
  // The caption the game showed the text under; where another section shares it, followed by
  // what this one holds: "Explication des Lames — le tirage", "… — les compléments".
  std::string heading;
  std::vector<PagePart> parts;
  bool operator==(const PageSection&) const = default;
};

// The card lying at each position when the game was left (the last one noted there), by
// position.
std::vector<ShownCard> cardsOnTable(const GameRecord& game);

// "Première lame : La Santé": what the card at `card.position` is in `game`, and its name.
std::string cardRole(GameKind game, const ShownCard& card);

// `texts` laid out as a page; `game` null: texts shown outside any game, one part each.
std::vector<PageSection> pageSections(const GameRecord* game, const std::vector<ShownText>& texts);

}  // namespace engine
