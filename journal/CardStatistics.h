#pragma once
// What the kept games tell of each of the 27 cards: how often it came up as a drawn card, as a
// complement and as the day's card (La Lame du jour, a column of its own), in how many games,
// beside the share of games that chance alone would give it, and the pairs of cards seen together
// most often. Plain counting over the games' cards, no Qt.
//
// Only the cards that chance chose are counted, those of the runs that each game's description
// draws or complements: the Cross's five cards and its complements, the Question game's five drawn
// cards and its complements. The Question game's upper cards follow from the player's answers and
// are left out; the game's draws never give them.
//
// The share by chance. Every draw of a game takes a card that no lower position holds, the same
// way for every card the setup did not fix, so that the cards chance gave a game are equally
// likely to be any set of as many cards among those the setup left free. A game in which chance
// gave n different cards, its setup fixing f cards, shows a card it did not fix with the
// probability n / (27 − f), and a card it fixed never: 1 / 27 for the day's card, 5 / 27 for a
// Cross of five cards without complements, 12 / 25 for a Question game of a single player read with
// its seven complements. Over several games the share by chance is the mean of these probabilities.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/GameDescription.h"
#include "engine/GameRecord.h"

namespace journal {

inline constexpr int kStatisticsCards = 27;

struct CardCount {
  int card = 0;      // 1 to 27
  std::string name;  // as the games kept name it; empty when none of them shows it
  int drawn = 0;     // times it came up as one of a game's own cards, the day's card aside
  int complements = 0;
  int ofTheDay = 0;  // times it was the day's card (La Lame du jour)
  // Of drawn and complements, those in each game, by the game's place in engine::allGames().
  std::array<int, engine::kGameCount> inGame{};
  int games = 0;             // games it came up in
  double shareOfGames = 0;   // games / games counted, 0 to 1
  double shareByChance = 0;  // the share that chance alone gives, 0 to 1
  int total() const { return drawn + complements + ofTheDay; }
};

struct CardPair {
  int first = 0;  // the lower card number
  int second = 0;
  int games = 0;  // games in which chance gave both
  bool operator==(const CardPair&) const = default;
};

struct CardStatistics {
  int games = 0;
  std::array<CardCount, kStatisticsCards> cards;  // card n at index n − 1
  std::vector<CardPair> pairs;  // at most five, most often first, then by card number
};

// One card of a game as the statistics read it.
struct PlacedCard {
  int position = 0;
  int card = 0;  // 1 to 27
};

// Counts the games one at a time, so that a long journal is counted without being held whole.
class CardCounter {
 public:
  CardCounter();
  void add(engine::GameKind game, std::span<const PlacedCard> cards);
  // What the games added so far tell; the cards are left unnamed.
  CardStatistics statistics() const;

 private:
  CardStatistics statistics_;
  // The share by chance summed over the games: the games' probabilities, less for each card
  // those of the games whose setup fixed it.
  double chance_ = 0;
  std::array<double, kStatisticsCards + 1> fixedChance_{};
  // Games in which both cards came up, by card numbers: [n][m] for n < m.
  std::array<std::array<int, kStatisticsCards + 1>, kStatisticsCards + 1> together_{};
  // Each game's run of each position, by the game's place in engine::allGames(); positions run
  // from 1 to 26 in what the journal keeps of a spread.
  std::array<std::array<const engine::PlaceRun*, 27>, engine::kGameCount> runs_{};
};

// The games' cards counted, each card named as the first game that shows it names it.
CardStatistics countCards(std::span<const engine::GameRecord> games);

// The table's column titles, as the journal window shows them and the CSV file heads them: the
// card's number and name, its times drawn, as a complement, as the day's card and in all, the
// share of games it came up in and the share chance alone gives it, in percent.
inline constexpr std::array<const char*, 8> kStatisticsColumns{
    "N°", "Lame", "Tirée", "En complément", "Du jour", "En tout", "Parties (%)", "Par hasard (%)"};

// The table as CSV: UTF-8, comma-separated, a header row, then one row per card in card order;
// shares in percent with one decimal and a point.
std::string statisticsCsv(const CardStatistics& statistics);

}  // namespace journal
