#pragma once
// A card's name, as its knowledge-base section 0 gives it: "La Santé — vitalité, équilibre…"
// names the card "La Santé".

#include <string>
#include <string_view>

namespace engine {

// The text of the first line of `section` up to its first " — ", blanks trimmed; empty when the
// line holds no " — " (a section that names no card).
std::string cardNameIn(std::string_view section);

}  // namespace engine
