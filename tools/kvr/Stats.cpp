/*
 * Measures how well a knowledge base covers the meetings of a deck, and prints the result.
 * measureMeetings() reduces the records to a set of distinct float keys, sorts the keys that
 * belong to the deck into pairs, runs and card texts, then draws random spreads against the same
 * set. Meetings are looked up by float, not by digits, so spellings that round alike are one key.
 * formatStats() turns the gathered MeetingStats into text and needs the same card list, since it
 * finds names by card number.
 */
#include "tools/kvr/Stats.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "engine/Keys.h"
#include "engine/KnowledgeBase.h"
#include "engine/Meetings.h"
#include "engine/Record.h"
#include "engine/RecordSource.h"
#include "tools/kvr/CardNames.h"
#include "tools/kvr/Formatting.h"

namespace kvr {

namespace {

using CardPair = std::pair<std::string, std::string>;

// What a key of the file stands for, read the way the game builds its keys.
struct KeyKind {
  std::vector<std::string> cards;  // a meeting's first two or three cards, or a section's card
  bool meeting = false;
};

// Records that share a key leave one entry, so a text of many records counts once; the set's
// ascending order also fixes the order of the reports. A tail shorter than a record is not read.
std::set<float> keysOf(std::string_view bytes) {
  std::set<float> keys;
  for (std::size_t at = 0; at + engine::kRecordSize <= bytes.size(); at += engine::kRecordSize) {
    keys.insert(engine::decodeRecord(bytes.data() + at).key);
  }
  return keys;
}

bool isPairKey(std::string_view digits) {
  return digits.size() == 11 && digits.substr(5) == "000000";
}

// What the key spelled `digits` holds for the deck `numbers`: a meeting of two cards, or of three
// to five cards (of which the key keeps the first three), or a section of one card's text;
// nothing for other keys.
std::optional<KeyKind> kindOf(std::string_view digits, const std::set<std::string>& numbers) {
  if (digits.size() != 11) return std::nullopt;
  const auto card = [&](std::size_t at) { return std::string(digits.substr(at, 2)); };
  KeyKind kind;
  if (digits[0] == '9') {
    kind.meeting = true;
    kind.cards = {card(1), card(3)};
    // The float 90102030336 arrives spelled 90102030000: cards 01, 02 and 03. The digits after the
    // third card are not read, as floats of this size lie 8192 apart and cannot keep them.
    if (!isPairKey(digits)) kind.cards.push_back(card(5));
  } else if (digits[0] == '1') {
    const std::string_view section = digits.substr(3);
    if (section != engine::kSectionName && section != engine::kSectionMeaning &&
        section != engine::kSectionAdvice) {
      return std::nullopt;
    }
    kind.cards = {card(1)};
  } else {
    return std::nullopt;
  }
  const std::set<std::string> distinct(kind.cards.begin(), kind.cards.end());
  const bool ofTheDeck =
      std::ranges::all_of(kind.cards, [&](const auto& c) { return numbers.contains(c); });
  // A key such as 90101000000 repeats a card, which no spread of different cards can hold, so it
  // is not counted as a meeting.
  if (!ofTheDeck || distinct.size() != kind.cards.size()) return std::nullopt;
  return kind;
}

bool hasMeeting(const std::set<float>& keys, const std::string& a, const std::string& b) {
  const std::string pair[] = {a, b};
  return keys.contains(engine::keyValue(engine::MeetingKey(pair)));
}

// A uniform whole number below `bound`, the same on every platform for a given seed.
std::size_t uniformBelow(std::mt19937& random, std::size_t bound) {
  // Scales the 32-bit draw and keeps the upper half of the product: a draw of 2^31 with bound 10
  // gives 5. std::uniform_int_distribution would not do, as its results may differ between
  // standard libraries.
  return static_cast<std::size_t>((static_cast<std::uint64_t>(random()) * bound) >> 32);
}

// Draws spreads of five different cards and counts those that find a meeting, and a run, through
// the game's meetings lookup over the keys of the file.
void drawSpreads(const std::set<float>& keys, const std::vector<Card>& cards, MeetingStats& stats) {
  std::mt19937 random(stats.settings.seed);
  std::vector<std::string> deck;
  for (const Card& card : cards) deck.push_back(card.number);
  // The deck stays shuffled from one draw to the next; a draw is still uniform, since it picks
  // from the full deck whatever its order.
  for (std::size_t draw = 0; draw < stats.settings.draws; ++draw) {
    engine::FiveCards spread;
    for (std::size_t i = 0; i < spread.size(); ++i) {
      // The first steps of a Fisher-Yates shuffle: place i takes a card from places i to the end,
      // so no card comes twice. The list must hold at least as many cards as a spread.
      std::swap(deck[i], deck[i + uniformBelow(random, deck.size() - i)]);
      spread[i] = deck[i];
    }
    bool meeting = false;
    bool run = false;
    // Only the key callback matters here: its answers steer the lookup, while the text callback
    // drops what it is given. The two flags make a spread count once, however many keys it finds.
    engine::writeMeetings(
        spread,
        [&](const std::string& key) {
          const bool found = keys.contains(engine::keyValue(key));
          meeting = meeting || found;
          run = run || (found && !isPairKey(key));
          return found;
        },
        [](std::string_view) {});
    stats.spreadsWithMeeting += meeting ? 1 : 0;
    stats.spreadsWithRun += run ? 1 : 0;
  }
}

// The cards that the text under `digits` names, other than its own, whose meeting with it lacks
// an order.
void findMissingPairings(const engine::RecordSource& base, const std::set<float>& keys,
                         const std::string& digits, const std::string& own,
                         const CardNameFinder& finder, MeetingStats& stats) {
  std::string text;
  engine::lookupParagraph(base, digits, engine::Layout::Joined, text);
  for (const std::string& named : finder.namedCards(text)) {
    if (named == own) continue;
    MissingPairing pairing{digits, own, named, {}};
    // If card 05 names 12 and only the key for 12 05 exists, missing holds the single order 05 12.
    for (const auto& [a, b] : {CardPair{own, named}, CardPair{named, own}}) {
      if (!hasMeeting(keys, a, b)) pairing.missing.emplace_back(a, b);
    }
    if (!pairing.missing.empty()) stats.missingPairings.push_back(std::move(pairing));
  }
}

std::string percent(std::size_t part, std::size_t whole) {
  char text[32];
  // With no draws the share is 0.00%, not a division by zero.
  std::snprintf(text, sizeof text, "%.2f%%",
                whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole));
  return text;
}

std::string line(std::string_view label, const std::string& value) {
  std::string text(label);
  // Pads the label to 32 columns so that the values line up; a longer label still gets one space.
  text.resize(std::max<std::size_t>(text.size() + 1, 32), ' ');
  return text + value + "\n";
}

}  // namespace

MeetingStats measureMeetings(std::string_view bytes, const std::vector<Card>& cards,
                             const StatsSettings& settings) {
  const engine::MemoryRecords base(bytes);
  MeetingStats stats;
  stats.cards = cards.size();
  stats.settings = settings;
  std::set<std::string> numbers;
  for (const Card& card : cards) numbers.insert(card.number);
  const std::set<float> keys = keysOf(bytes);
  const CardNameFinder finder(cards);
  for (const float key : keys) {
    const std::optional<std::string> digits = keyDigits(key);
    const std::optional<KeyKind> kind = digits ? kindOf(*digits, numbers) : std::nullopt;
    if (!kind) continue;
    const std::vector<std::string>& c = kind->cards;
    if (!kind->meeting) {
      // Runs once for each section key, so a card named in two texts of the same card is listed
      // under both keys.
      findMissingPairings(base, keys, *digits, c[0], finder, stats);
    } else if (c.size() == 3) {
      ++stats.runs;
    } else {
      ++stats.orderedPairs;
      // Each order of a pair has its own key and comes through here. With 01 02 and 02 01 present,
      // orderedPairs rises by two but pairsInBothOrders by one, for the order with the smaller
      // number first.
      if (!hasMeeting(keys, c[1], c[0])) {
        stats.oneOrderOnly.emplace_back(c[0], c[1]);
      } else if (c[0] < c[1]) {
        ++stats.pairsInBothOrders;
      }
    }
  }
  drawSpreads(keys, cards, stats);
  return stats;
}

std::string formatStats(const MeetingStats& stats, const std::vector<Card>& cards) {
  std::map<std::string, std::string> names;
  for (const Card& card : cards) names[card.number] = card.name;
  const auto pairText = [](const CardPair& pair) { return pair.first + " " + pair.second; };
  const std::size_t draws = stats.settings.draws;
  std::string out;
  out += line("Spreads of five cards drawn:", std::to_string(draws) + " among " +
                                                  std::to_string(stats.cards) + " cards (seed " +
                                                  std::to_string(stats.settings.seed) + ")");
  out += line("  with a meeting:", percent(stats.spreadsWithMeeting, draws) + " (" +
                                       std::to_string(stats.spreadsWithMeeting) + ")");
  out += line("  with a run of three or more:", percent(stats.spreadsWithRun, draws) + " (" +
                                                    std::to_string(stats.spreadsWithRun) + ")");
  out += line("Ordered pairs with a meeting:", std::to_string(stats.orderedPairs) + " of " +
                                                   std::to_string(stats.cards * (stats.cards - 1)));
  out += line("  pairs in both orders:", std::to_string(stats.pairsInBothOrders));
  out += line("  in one order only:", std::to_string(stats.oneOrderOnly.size()));
  for (const CardPair& pair : stats.oneOrderOnly) {
    out += "    " + pairText(pair) + " " + names.at(pair.first) + ", " + names.at(pair.second) +
           ": no meeting " + pair.second + " " + pair.first + "\n";
  }
  out += line("Runs of three to five cards:", std::to_string(stats.runs));
  out += line("Named pairings missing:", std::to_string(stats.missingPairings.size()));
  for (const MissingPairing& m : stats.missingPairings) {
    std::string orders;
    for (const CardPair& pair : m.missing) orders += (orders.empty() ? "" : ", ") + pairText(pair);
    out += "    " + m.textKey + " " + names.at(m.own) + " names " + names.at(m.named) +
           ": no meeting " + orders + "\n";
  }
  return out;
}

}  // namespace kvr
