#pragma once
// Wrapping of flowing text into record texts.

#include <string>
#include <string_view>
#include <vector>

namespace kvr {

// A word of flowing text in Windows-1252, with the source line it comes from.
struct Word {
  std::string text;
  int line = 0;
};

struct WrapError {
  int line = 0;
  std::string message;
};

struct Wrapped {
  std::vector<std::string> records;
  std::vector<WrapError> errors;
};

// Fills records of at most engine::kTextSize bytes with `words`, breaking only between words, the
// first record beginning with `mark` ("", " " or "µ"), which counts in its length. A record never
// begins with a word that starts with "µ", which would read as a mark: such a word stays with the
// word before it. No words and a mark give one record holding the mark alone.
Wrapped wrapWords(std::string_view mark, const std::vector<Word>& words);

}  // namespace kvr
