#pragma once
// The line break of the knowledge base, of the reading files and of every text the games
// compose: CR LF.

#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kCrLf = "\r\n";

// `text` with each CR LF made one line feed, as text controls and plain text files hold it.
std::string withLineFeeds(std::string_view text);

}  // namespace engine
