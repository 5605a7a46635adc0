#pragma once
// The meetings ("rencontres") of a run of five cards.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class RecordSource;

inline constexpr std::string_view kMeetingsHeading = "Signification de rencontres de lames :";
inline constexpr std::string_view kNoMeetings = "Il n'y a pas de rencontres particulières.";

// Five two-digit card numbers in spread order; an empty text stands for a position without card.
using FiveCards = std::array<std::string, 5>;

// Writes the meetings text of `cards`: a line break, the heading line, the texts of the runs
// found (in the fixed order, with its stop rules), and the closing line when none was found.
// `lookup` appends the paragraph of a key and says whether it was found; `write` appends fixed
// UTF-8 text. Runs that include a position without card are skipped.
void writeMeetings(const FiveCards& cards, const std::function<bool(const std::string&)>& lookup,
                   const std::function<void(std::string_view)>& write);

// The same over a knowledge base, giving the Windows-1252 bytes that a reading file receives.
std::string meetingsText(const RecordSource& base, const FiveCards& cards);
// The same over a knowledge base file; a file that cannot be opened has no meetings.
std::string meetingsText(const std::filesystem::path& file, const FiveCards& cards);

}  // namespace engine
