/*
 * Looks up runs of neighbouring cards by key and writes their texts under a heading. The search
 * reaches its base and its output only through callbacks, so it serves a reading file and a plain
 * string alike.
 */
#include "engine/Meetings.h"

#include <algorithm>

#include "engine/Cp1252.h"
#include "engine/Keys.h"
#include "engine/KnowledgeBase.h"
#include "engine/RecordSource.h"

namespace engine {

namespace {

// A meeting key holds at most five cards.
constexpr std::size_t kLongestMeeting = 5;

}  // namespace

void writeMeetings(CardRun cards, const std::function<bool(const std::string&)>& lookup,
                   const std::function<void(std::string_view)>& write) {
  write("\r\n");
  write(kMeetingsHeading);
  write("\r\n");
  bool anyFound = false;
  // Written as start + 1 < size() because size() - 1 would wrap around for an empty run.
  for (std::size_t start = 0; start + 1 < cards.size(); ++start) {
    // From the fourth of five cards, min(2, 5) leaves only the pair.
    for (std::size_t length = std::min(cards.size() - start, kLongestMeeting); length >= 2;
         --length) {
      const CardRun numbers = cards.subspan(start, length);
      const bool hasEmptyPosition =
          std::any_of(numbers.begin(), numbers.end(), [](const auto& n) { return n.empty(); });
      if (hasEmptyPosition || !lookup(MeetingKey(numbers))) continue;
      anyFound = true;
      if (length > 2) return;
    }
  }
  if (!anyFound) {
    write(kNoMeetings);
    write("\r\n");
  }
}

// Both callbacks append to the same string, so texts land in the order of the search; fixed text
// that cannot be converted adds nothing.
std::string meetingsText(const RecordSource& base, CardRun cards) {
  std::string out;
  writeMeetings(
      cards,
      [&](const std::string& key) { return lookupParagraph(base, key, Layout::Joined, out).found; },
      [&](std::string_view text) { out += utf8ToCp1252(text).value_or(std::string()); });
  return out;
}

std::string meetingsText(const std::filesystem::path& file, CardRun cards) {
  if (const auto base = openKnowledgeBaseFile(file)) return meetingsText(*base, cards);
  return meetingsText(MemoryRecords({}), cards);
}

}  // namespace engine
