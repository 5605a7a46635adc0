#pragma once
// Reading of the knowledge base source format (data/FORMAT.md): keys in brackets, flowing text
// wrapped into records, "| " lines, blank lines and "=" records.

#include <string>
#include <string_view>
#include <vector>

#include "tools/kvr/Diagnostic.h"

namespace kvr {

struct Paragraph {
  std::string key;  // the digits as written
  float value = 0;  // the key as the game compares it
  std::string file;
  int line = 0;                      // where the key is written
  std::vector<std::string> records;  // Windows-1252 texts of at most engine::kTextSize bytes
};

struct ParsedSource {
  std::vector<Paragraph> paragraphs;  // in source order; one for each key of a key line
  std::vector<Diagnostic> errors;
};

// Reads the UTF-8 text of the source file named `file`.
ParsedSource parseSource(const std::string& file, std::string_view text);

}  // namespace kvr
