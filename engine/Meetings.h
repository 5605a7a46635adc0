#pragma once
// The meetings ("rencontres") of a run of cards: of every run of two to five neighbouring cards
// within it, from each card on, the longest first.

#include <array>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class RecordSource;

inline constexpr std::string_view kMeetingsHeading = "Signification de rencontres de lames :";
inline constexpr std::string_view kNoMeetings = "Il n'y a pas de rencontres particulières.";

// Two-digit card numbers in spread order; an empty text stands for a position without card.
using CardRun = std::span<const std::string>;
// The Cross's run of five, as the kvr tool gives it.
using FiveCards = std::array<std::string, 5>;

// Writes the meetings text of `cards`: a line break, the heading line, the texts of the runs
// found, and the closing line when none was found. From each card on, the runs of five, four,
// three and two cards are looked up, as far as `cards` reach; a run of three or more that is
// found ends the search, a pair never does. For five cards: 1-5, 1-4, 1-3, 1-2, 2-5, 2-4, 2-3,
// 3-5, 3-4, 4-5; for three: 1-3, 1-2, 2-3. `lookup` appends the paragraph of a key and says
// whether it was found; `write` appends fixed UTF-8 text. Runs that include a position without
// card are skipped.
void writeMeetings(CardRun cards, const std::function<bool(const std::string&)>& lookup,
                   const std::function<void(std::string_view)>& write);

// The same over a knowledge base, giving the Windows-1252 bytes that a reading file receives.
std::string meetingsText(const RecordSource& base, CardRun cards);
// The same over a knowledge base file; a file that cannot be opened has no meetings.
std::string meetingsText(const std::filesystem::path& file, CardRun cards);

}  // namespace engine
