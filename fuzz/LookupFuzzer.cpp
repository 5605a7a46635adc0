// The knowledge-base lookup, the meetings and the reading of a position on arbitrary knowledge
// base contents and keys, all in memory.
//
// An input is: the key, up to the first "\n"; then five two-byte card numbers ("00" for a
// position without card); then the bytes of the knowledge base. Missing parts are empty.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/KnowledgeBase.h"
#include "engine/Lancement.h"
#include "engine/Meetings.h"
#include "engine/ReadingStore.h"
#include "engine/Record.h"
#include "engine/RecordSource.h"
#include "engine/games/Cross.h"
#include "fuzz/Require.h"

namespace {

// The most one record adds to a reading: two line breaks, its text, and a line break.
constexpr std::size_t kMostPerRecord = 4 + engine::kTextSize + 2;

std::string_view take(std::string_view& input, std::size_t count) {
  const std::string_view part = input.substr(0, count);
  input.remove_prefix(part.size());
  return part;
}

// The knowledge base of the input being run.
std::string_view currentBase;

// A run whose knowledge base is the current input's, with its readings in memory and a deck in
// card order.
std::unique_ptr<engine::Lancement> makeRun() {
  auto lancement = std::make_unique<engine::Lancement>(
      engine::makeSeededRandom(0),
      [](const std::filesystem::path&) {
        return std::make_unique<engine::MemoryRecords>(currentBase);
      },
      std::make_unique<engine::MemoryReadings>());
  lancement->problems().listen([](const engine::Problem&) {});
  lancement->BuildDeck(1);
  return lancement;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);

  const std::size_t newline = input.find('\n');
  const std::string key(take(input, newline));
  take(input, 1);
  engine::FiveCards cards;
  for (auto& card : cards) {
    card = take(input, 2);
    if (card == "00") card.clear();
  }
  const engine::MemoryRecords base(input);
  const std::size_t records = input.size() / engine::kRecordSize;

  for (const auto layout : {engine::Layout::Joined, engine::Layout::Lines}) {
    std::string out;
    const auto result = engine::lookupParagraph(base, key, layout, out);
    require(result.status == (records == 0 ? engine::KnowledgeBaseStatus::TooShort
                                           : engine::KnowledgeBaseStatus::Ok),
            "status matches the base's length");
    require(result.found || out.empty(), "an absent key writes nothing");
    require(out.size() <= records * kMostPerRecord, "each record is written at most once");
    require(std::all_of(out.begin(), out.end(),
                        [](char c) {
                          return c == '\r' || c == '\n' ||
                                 engine::isTextByte(static_cast<unsigned char>(c));
                        }),
            "no byte that texts never hold is written");
  }

  const std::string meetings = engine::meetingsText(base, cards);
  // The line break, the heading and closing lines, and at most ten paragraphs.
  require(meetings.size() <= 100 + 10 * records * kMostPerRecord, "meetings stay bounded");

  // The fifth card of a run read as a game reads it: the cards that are numbers of the deck lie
  // in positions 1 to 5, the others leave their position empty.
  static const std::unique_ptr<engine::Lancement> run = makeRun();
  engine::Lancement& lancement = *run;
  currentBase = input;
  for (int k = 1; k <= 5; ++k) {
    lancement.SetPosition(k, lancement.FindDeckSlot(cards[k - 1]));
  }
  const std::string& reading = lancement.ReadPosition(5, &engine::kCrossRow);
  require(reading.starts_with("\r\n"), "a reading begins with a line break");
  // Two sections and the meetings, each Windows-1252 byte at most three bytes of UTF-8.
  require(reading.size() <= 3 * (200 + 12 * records * kMostPerRecord), "the reading stays bounded");
  return 0;
}
