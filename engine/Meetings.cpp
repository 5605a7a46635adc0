#include "engine/Meetings.h"

#include <algorithm>
#include <span>

#include "engine/Cp1252.h"
#include "engine/Keys.h"
#include "engine/KnowledgeBase.h"
#include "engine/RecordSource.h"

namespace engine {

namespace {

// A run of consecutive cards that may have a meeting text, and whether finding it ends the
// search. Longer runs come first for each starting card; pairs never end the search.
struct Run {
  std::size_t start;
  std::size_t length;
  bool stops;
};

constexpr Run kRuns[] = {
    {0, 5, true}, {0, 4, true},  {0, 3, true}, {0, 2, false}, {1, 4, true},
    {1, 3, true}, {1, 2, false}, {2, 3, true}, {2, 2, false}, {3, 2, false},
};

}  // namespace

void writeMeetings(const FiveCards& cards, const std::function<bool(const std::string&)>& lookup,
                   const std::function<void(std::string_view)>& write) {
  write("\r\n");
  write(kMeetingsHeading);
  write("\r\n");
  bool anyFound = false;
  for (const Run& run : kRuns) {
    const std::span<const std::string> numbers(cards.data() + run.start, run.length);
    const bool hasEmptyPosition =
        std::any_of(numbers.begin(), numbers.end(), [](const auto& n) { return n.empty(); });
    if (hasEmptyPosition || !lookup(MeetingKey(numbers))) continue;
    anyFound = true;
    if (run.stops) return;
  }
  if (!anyFound) {
    write(kNoMeetings);
    write("\r\n");
  }
}

std::string meetingsText(const RecordSource& base, const FiveCards& cards) {
  std::string out;
  writeMeetings(
      cards,
      [&](const std::string& key) { return lookupParagraph(base, key, Layout::Joined, out).found; },
      [&](std::string_view text) { out += utf8ToCp1252(text).value_or(std::string()); });
  return out;
}

std::string meetingsText(const std::filesystem::path& file, const FiveCards& cards) {
  if (const auto base = openKnowledgeBaseFile(file)) return meetingsText(*base, cards);
  return meetingsText(MemoryRecords({}), cards);
}

}  // namespace engine
