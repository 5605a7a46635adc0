#include "engine/PageSections.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "engine/GameDescription.h"

namespace engine {

namespace {

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// `text` with "\n" line breaks and no blanks around it.
std::string plain(const std::string& text) {
  std::string result;
  for (char c : text) {
    if (c != '\r') result += c;
  }
  return std::string(trimmed(result));
}

std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> result;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    result.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

// The card noted at `position` whose name opens its reading (a later draw may have put another
// card there), else the last one noted there.
const ShownCard* cardAt(const GameRecord& game, int position, const PagePart& part) {
  const ShownCard* last = nullptr;
  for (const ShownCard& card : game.cards) {
    if (card.position != position) continue;
    if (!part.paragraphs.empty() && !card.name.empty() &&
        part.paragraphs.front().starts_with(card.name)) {
      return &card;
    }
    last = &card;
  }
  return last;
}

// The position whose heading `line` is, among those not met yet in this text, preferring the
// positions that hold a card; 0 when `line` is no heading.
int headingPosition(const GameRecord& game, std::string_view line, const std::set<int>& met) {
  int found = 0;
  for (const SpreadPlace& place : describe(game.game).places) {
    if (place.heading.empty() || trimmed(place.heading) != line || met.contains(place.position)) {
      continue;
    }
    const bool held = std::ranges::any_of(
        game.cards, [&](const ShownCard& card) { return card.position == place.position; });
    if (held) return place.position;
    if (found == 0) found = place.position;
  }
  return found;
}

int captionPosition(const GameRecord& game, std::string_view caption) {
  for (const SpreadPlace& place : describe(game.game).places) {
    if (!place.caption.empty() && place.caption == caption) return place.position;
  }
  return 0;
}

PageSection section(const GameRecord* game, const ShownText& shown) {
  PageSection result{std::string(trimmed(shown.caption)), {}};
  const std::string text = plain(shown.text);
  std::set<int> met;
  PagePart part{game ? captionPosition(*game, result.heading) : 0, {}, {}, {}};
  const auto close = [&] {
    if (part.position != 0 || !part.paragraphs.empty()) result.parts.push_back(part);
  };
  bool composed = false;
  for (std::string_view line : lines(text)) {
    line = trimmed(line);
    if (line.empty()) continue;
    const int heading = game ? headingPosition(*game, line, met) : 0;
    if (heading == 0) {
      part.paragraphs.emplace_back(line);
      continue;
    }
    // A composed text: what stood before its first heading belongs to no card.
    if (!composed && part.paragraphs.empty()) part.position = 0;
    composed = true;
    close();
    met.insert(heading);
    part = {heading, {}, std::string(line), {}};
  }
  close();
  if (game) {
    for (PagePart& each : result.parts) {
      if (each.position == 0) continue;
      const ShownCard* card = cardAt(*game, each.position, each);
      each.role = card ? cardRole(game->game, *card)
                       : std::string(describe(game->game).place(each.position)->role);
    }
  }
  return result;
}

// What `section` holds, told after a caption that another section shares: the cards the game
// laid or drew, or their complements; empty when it holds both or neither.
std::string_view whatItHolds(GameKind game, const PageSection& section) {
  bool cards = false;
  bool complements = false;
  for (const PagePart& part : section.parts) {
    if (part.position == 0) continue;
    const PlaceRun* run = describe(game).runOf(part.position);
    (run && run->source == CardSource::Complement ? complements : cards) = true;
  }
  if (cards == complements) return {};
  return cards ? "le tirage" : "les compléments";
}

// Headings that several sections share: each followed by what its section holds, and those
// still shared (two draws of one game) numbered in their order.
void tellApart(GameKind game, std::vector<PageSection>& sections) {
  const auto count = [&sections] {
    std::map<std::string, int> uses;
    for (const PageSection& section : sections) ++uses[section.heading];
    return uses;
  };
  const std::map<std::string, int> captions = count();
  for (PageSection& section : sections) {
    const std::string_view held = whatItHolds(game, section);
    if (captions.at(section.heading) > 1 && !held.empty()) {
      section.heading += " — " + std::string(held);
    }
  }
  const std::map<std::string, int> headings = count();
  std::map<std::string, int> numbered;
  for (PageSection& section : sections) {
    if (headings.at(section.heading) < 2) continue;
    section.heading += " (" + std::to_string(++numbered[section.heading]) + ")";
  }
}

}  // namespace

std::vector<ShownCard> cardsOnTable(const GameRecord& game) {
  std::map<int, ShownCard> table;
  for (const ShownCard& card : game.cards) table[card.position] = card;
  std::vector<ShownCard> result;
  for (auto& [position, card] : table) result.push_back(card);
  return result;
}

std::string cardRole(GameKind game, const ShownCard& card) {
  const SpreadPlace* place = describe(game).place(card.position);
  std::string role = place ? std::string(place->role) : "Position " + std::to_string(card.position);
  return card.name.empty() ? role : role + " : " + card.name;
}

std::vector<PageSection> pageSections(const GameRecord* game, const std::vector<ShownText>& texts) {
  std::vector<std::string> bodies;
  for (const ShownText& text : texts) bodies.push_back(plain(text.text));
  const auto begin = bodies.begin();
  std::vector<PageSection> result;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string& body = bodies[i];
    const auto at = begin + static_cast<long>(i);
    // Shown again as it was: laid out the first time. Gathered with more into a later text (a
    // synthesis): laid out there.
    const bool shownBefore = std::find(begin, at, body) != at;
    const bool gatheredLater =
        !body.empty() && std::any_of(at + 1, bodies.end(), [&](const auto& later) {
          return later != body && later.find(body) != std::string::npos;
        });
    if (!shownBefore && !gatheredLater) result.push_back(section(game, texts[i]));
  }
  if (game) tellApart(game->game, result);
  return result;
}

}  // namespace engine
