#pragma once
// Compiling knowledge base sources into the bytes of a knowledge base file.

#include <string>
#include <vector>

#include "tools/kvr/Diagnostic.h"

namespace kvr {

struct SourceFile {
  std::string name;  // as errors name it
  std::string text;  // UTF-8
};

struct Compiled {
  std::string bytes;  // the file's records; empty when there are errors
  std::vector<Diagnostic> errors;
};

// Reads the sources in order and lays their paragraphs out as records: sorted by float key
// (paragraphs keep their order otherwise), numbered from 1 within a key. Two keys that round to
// the same float are refused: the lookup could not tell them apart.
Compiled compileSources(const std::vector<SourceFile>& sources);

}  // namespace kvr
