#include "journal/CardStatistics.h"

#include <algorithm>
#include <bitset>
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
  return card >= 1 && card <= kStatisticsCards ? card : 0;
}

using CardSet = std::bitset<kStatisticsCards + 1>;  // bit n for card n

// Games in which both cards came up, by card numbers: [n][m] for n < m.
using Together = std::array<std::array<int, kStatisticsCards + 1>, kStatisticsCards + 1>;

// The five pairs seen together most often, among the pairs seen at least once.
std::vector<CardPair> topPairs(const Together& together) {
  std::vector<CardPair> pairs;
  for (int n = 1; n <= kStatisticsCards; ++n) {
    for (int m = n + 1; m <= kStatisticsCards; ++m) {
      const int games = together[static_cast<std::size_t>(n)][static_cast<std::size_t>(m)];
      if (games > 0) pairs.push_back({n, m, games});
    }
  }
  const auto order = [](const CardPair& a, const CardPair& b) {
    if (a.games != b.games) return a.games > b.games;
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

CardStatistics countCards(std::span<const engine::GameRecord> games) {
  CardStatistics statistics;
  for (int n = 1; n <= kStatisticsCards; ++n) statistics.cards[n - 1].card = n;
  std::array<double, kStatisticsCards + 1> chance{};  // summed over the games, by card
  Together together{};
  for (const engine::GameRecord& game : games) {
    const engine::GameDescription& description = engine::describe(game.game);
    const std::size_t order = engine::gameOrder(game.game);
    CardSet fixed;
    CardSet given;
    for (const engine::ShownCard& shown : game.cards) {
      const int card = cardNumber(shown.number);
      // How the game gave the card: a position outside its runs gave none.
      const engine::PlaceRun* run = description.runOf(shown.position);
      if (card == 0 || !run) continue;
      if (run->source == engine::CardSource::Setup) {
        fixed.set(static_cast<std::size_t>(card));
        continue;
      }
      CardCount& count = statistics.cards[static_cast<std::size_t>(card - 1)];
      if (count.name.empty()) count.name = shown.name;
      ++(run->source == engine::CardSource::Drawn ? count.drawn : count.complements);
      ++count.inGame[order];
      given.set(static_cast<std::size_t>(card));
    }
    ++statistics.games;
    const double free = static_cast<double>(kStatisticsCards) - static_cast<double>(fixed.count());
    const double probability = static_cast<double>(given.count()) / free;
    for (int n = 1; n <= kStatisticsCards; ++n) {
      const auto bit = static_cast<std::size_t>(n);
      if (!fixed.test(bit)) chance[bit] += probability;
      if (!given.test(bit)) continue;
      ++statistics.cards[bit - 1].games;
      for (int m = n + 1; m <= kStatisticsCards; ++m) {
        if (given.test(static_cast<std::size_t>(m))) ++together[bit][static_cast<std::size_t>(m)];
      }
    }
  }
  statistics.pairs = topPairs(together);
  if (statistics.games > 0) {
    const auto counted = static_cast<double>(statistics.games);
    for (CardCount& count : statistics.cards) {
      count.shareOfGames = count.games / counted;
      count.shareByChance = chance[static_cast<std::size_t>(count.card)] / counted;
    }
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
    for (const std::string& field :
         {std::to_string(count.card), csvField(count.name), std::to_string(count.drawn),
          std::to_string(count.complements), std::to_string(count.total()),
          percent(count.shareOfGames), percent(count.shareByChance)}) {
      csv += field + ',';
    }
    csv.back() = '\r';
    csv += '\n';
  }
  return csv;
}

}  // namespace journal
