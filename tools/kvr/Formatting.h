#pragma once
// How the tool writes keys, floats, bytes and characters in its dumps and messages.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kvr {

// The decimal digits that spell a key of the file, at least 11 (the length of the game's keys),
// choosing among the spellings that round to `key` the one with most trailing zeros
// (10099999744 is written 10100000000); nothing when no digits spell it (negative, fractional,
// infinite, NaN).
std::optional<std::string> keyDigits(float key);

// A float for a message: whole values in full ("90102030336"), others as "%g" does ("nan").
std::string floatText(float value);

// "0x1F".
std::string hexByte(unsigned char byte);

// The 1-based column, in characters, of byte `offset` of the UTF-8 `line`.
std::size_t columnOf(std::string_view line, std::size_t offset);

// At most the first 40 characters of the UTF-8 `text`, followed by "…" when there are more, for
// a message to quote: control characters and bytes that begin no character are shown as "\x1B".
std::string excerpt(std::string_view text);

// "character "☃" (U+2603)" for the UTF-8 character at byte `offset` of `line`, or
// "invalid UTF-8 byte 0xE9" when none begins there.
std::string describeCharacterAt(std::string_view line, std::size_t offset);

}  // namespace kvr
