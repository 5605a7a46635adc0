/*
 * Turns the cards of kept games into counts per card, shares and a CSV table. countCards() reads
 * each game's shown cards into numbers and positions and hands them to CardCounter::add(), which
 * tells by the position's run how the card came and updates running sums. Shares and pairs are
 * worked out from those sums only when statistics() is called, on a copy, so it can be called
 * between additions. The counter knows no names: countCards() puts them in afterwards.
 */
#include "journal/CardStatistics.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace journal {

namespace {

// "07" as 7; 0 for anything that is not a card number.
int cardNumber(const std::string& number) {
  int card = 0;
  for (const char digit : number) {
    if (digit < '0' || digit > '9') return 0;
    card = card * 10 + (digit - '0');
  }
  // An empty text leaves 0 and "28" is out of range, so both give 0, which add() then skips.
  return card >= 1 && card <= kStatisticsCards ? card : 0;
}

using Together = std::array<std::array<int, kStatisticsCards + 1>, kStatisticsCards + 1>;

// The five pairs seen together most often, among the pairs seen at least once.
std::vector<CardPair> topPairs(const Together& together) {
  std::vector<CardPair> pairs;
  for (int n = 1; n <= kStatisticsCards; ++n) {
    // Starting above n matches add(), which fills only the half where the lower number is the row,
    // so no pair is met twice.
    for (int m = n + 1; m <= kStatisticsCards; ++m) {
      const int games = together[static_cast<std::size_t>(n)][static_cast<std::size_t>(m)];
      if (games > 0) pairs.push_back({n, m, games});
    }
  }
  const auto order = [](const CardPair& a, const CardPair& b) {
    if (a.games != b.games) return a.games > b.games;
    // Equal counts fall back to the card numbers, so the same games give the same five pairs in
    // the same order.
    return std::pair(a.first, a.second) < std::pair(b.first, b.second);
  };
  const std::size_t kept = std::min<std::size_t>(pairs.size(), 5);
  std::partial_sort(pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(kept), pairs.end(),
                    order);
  pairs.resize(kept);
  return pairs;
}

std::string percent(double share) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", share * 100);
  return text;
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string csvField(const std::string& field) {
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (const char c : field) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + '"';
}

}  // namespace

CardCounter::CardCounter() {
  for (int n = 1; n <= kStatisticsCards; ++n) statistics_.cards[n - 1].card = n;
  for (const engine::GameDescription* game : engine::allGames()) {
    auto& runs = runs_[engine::gameOrder(game->kind)];
    for (std::size_t position = 0; position < runs.size(); ++position) {
      runs[position] = game->runOf(static_cast<int>(position));
    }
  }
}

void CardCounter::add(engine::GameKind game, std::span<const PlacedCard> cards) {
  const std::size_t order = engine::gameOrder(game);
  const auto& runs = runs_[order];
  // Bit n for card n: those the setup fixed and those chance gave.
  std::uint32_t fixed = 0;
  std::uint32_t given = 0;
  for (const PlacedCard& placed : cards) {
    // How the game gave the card: a position outside its runs gave none.
    const engine::PlaceRun* run =
        placed.position >= 0 && static_cast<std::size_t>(placed.position) < runs.size()
            ? runs[static_cast<std::size_t>(placed.position)]
            : nullptr;
    // A card left out here counts nowhere, yet its game still adds to the games counted below,
    // which lowers the shares of games.
    if (placed.card < 1 || placed.card > kStatisticsCards || !run) continue;
    const std::uint32_t bit = 1U << placed.card;
    if (run->source == engine::CardSource::Setup) {
      fixed |= bit;
      continue;
    }
    CardCount& count = statistics_.cards[static_cast<std::size_t>(placed.card - 1)];
    // The day's card has a column of its own.
    ++(game == engine::GameKind::DayCard          ? count.ofTheDay
       : run->source == engine::CardSource::Drawn ? count.drawn
                                                  : count.complements);
    ++count.inGame[order];
    given |= bit;
  }
  ++statistics_.games;
  const double free = kStatisticsCards - std::popcount(fixed);
  // Bits are counted, not occurrences: a card given twice adds two to its column but one here.
  // With 2 cards fixed and 12 others given, this is 12 / 25 = 0.48.
  const double probability = std::popcount(given) / free;
  chance_ += probability;
  for (std::uint32_t rest = fixed; rest != 0; rest &= rest - 1) {
    // Kept for each fixed card so that statistics() can take this game's probability back out of
    // the common sum for that card alone.
    fixedChance_[static_cast<std::size_t>(std::countr_zero(rest))] += probability;
  }
  // Each card chance gave, with each higher one.
  for (std::uint32_t rest = given; rest != 0; rest &= rest - 1) {
    const auto card = static_cast<std::size_t>(std::countr_zero(rest));
    ++statistics_.cards[card - 1].games;
    auto& row = together_[card];
    // With cards 3, 7 and 12 given, the passes count (3, 7) and (3, 12), then (7, 12), then
    // nothing for 12, which has no higher card left.
    for (std::uint32_t higher = rest & (rest - 1); higher != 0; higher &= higher - 1) {
      ++row[static_cast<std::size_t>(std::countr_zero(higher))];
    }
  }
}

CardStatistics CardCounter::statistics() const {
  CardStatistics statistics = statistics_;
  statistics.pairs = topPairs(together_);
  if (statistics.games > 0) {
    const auto counted = static_cast<double>(statistics.games);
    for (CardCount& count : statistics.cards) {
      count.shareOfGames = count.games / counted;
      // After one game of probability 5 / 27 and one of 12 / 25 that fixed this card, the sum is
      // 0.665, less 0.48, over 2 games: 0.093. A card neither game fixed gets 0.333.
      count.shareByChance =
          (chance_ - fixedChance_[static_cast<std::size_t>(count.card)]) / counted;
    }
  }
  return statistics;
}

CardStatistics countCards(std::span<const engine::GameRecord> games) {
  CardCounter counter;
  std::array<std::string, kStatisticsCards + 1> names;
  std::vector<PlacedCard> cards;
  for (const engine::GameRecord& game : games) {
    cards.clear();
    for (const engine::ShownCard& shown : game.cards) {
      const int card = cardNumber(shown.number);
      cards.push_back({shown.position, card});
      const engine::PlaceRun* run = engine::describe(game.game).runOf(shown.position);
      const bool counted = run && run->source != engine::CardSource::Setup;
      // Only a card that chance gave lends its name, and an empty name leaves the place open for a
      // later game.
      if (card != 0 && counted && names[static_cast<std::size_t>(card)].empty()) {
        names[static_cast<std::size_t>(card)] = shown.name;
      }
    }
    counter.add(game.game, cards);
  }
  CardStatistics statistics = counter.statistics();
  for (CardCount& count : statistics.cards) {
    if (count.games > 0) count.name = names[static_cast<std::size_t>(count.card)];
  }
  return statistics;
}

std::string statisticsCsv(const CardStatistics& statistics) {
  std::string csv;
  for (std::size_t i = 0; i < kStatisticsColumns.size(); ++i) {
    csv += (i ? "," : "") + csvField(kStatisticsColumns[i]);
  }
  csv += "\r\n";
  for (const CardCount& count : statistics.cards) {
    for (const std::string& field : {std::to_string(count.card), csvField(count.name),
                                     std::to_string(count.drawn), std::to_string(count.complements),
                                     std::to_string(count.ofTheDay), std::to_string(count.total()),
                                     percent(count.shareOfGames), percent(count.shareByChance)}) {
      csv += field + ',';
    }
    // Each field was followed by a comma; the row's last one becomes the first half of the line
    // end.
    csv.back() = '\r';
    csv += '\n';
  }
  return csv;
}

}  // namespace journal
