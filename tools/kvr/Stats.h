#pragma once
// Statistics of the meetings of a knowledge base: how often a spread of five cards finds one,
// which pairs and runs of cards have a text, and which cards the card texts name without a
// meeting of the two cards in both orders.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/kvr/CardList.h"

namespace kvr {

struct StatsSettings {
  std::uint32_t seed = 1;
  std::size_t draws = 100'000;
};

// A card that a card's text names, when the two cards lack a meeting in one order or both.
struct MissingPairing {
  std::string textKey;  // the key of the text that names the card, 11 digits
  std::string own;      // the card of that text
  std::string named;    // the card named
  std::vector<std::pair<std::string, std::string>> missing;  // the orders without a meeting
};

struct MeetingStats {
  std::size_t cards = 0;  // in the deck's list
  StatsSettings settings;
  std::size_t spreadsWithMeeting = 0;
  std::size_t spreadsWithRun = 0;  // a run of three cards or more was found
  std::size_t orderedPairs = 0;    // pair keys of two different cards of the deck
  std::size_t pairsInBothOrders = 0;
  std::vector<std::pair<std::string, std::string>> oneOrderOnly;  // with no meeting the other way
  std::size_t runs = 0;  // keys of runs of three to five cards, one per first three cards
  std::vector<MissingPairing> missingPairings;
};

// Measures the knowledge base `bytes`, which has no fault, for the deck `cards`. The spreads are
// five different cards drawn uniformly; their meetings are looked up in the game's order, with its
// stop rules and its float keys.
MeetingStats measureMeetings(std::string_view bytes, const std::vector<Card>& cards,
                             const StatsSettings& settings);

// The statistics as `kvr stats` prints them, card names in UTF-8.
std::string formatStats(const MeetingStats& stats, const std::vector<Card>& cards);

}  // namespace kvr
