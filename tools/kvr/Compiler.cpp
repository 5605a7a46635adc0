/*
 * Turns sources into records in three stages: parse each source, sort all paragraphs together by
 * float key, then encode them. Errors from parsing and from clashing keys gather in one list, and
 * encoding starts only if it is empty.
 */
#include "tools/kvr/Compiler.h"

#include <algorithm>

#include "engine/Record.h"
#include "tools/kvr/Formatting.h"
#include "tools/kvr/Source.h"

namespace kvr {

namespace {

std::string place(const Paragraph& p) {
  return p.file + ":" + std::to_string(p.line);
}

// Reports every paragraph whose key has the float of an earlier one; `sorted` is stably sorted.
void refuseSameFloats(const std::vector<const Paragraph*>& sorted,
                      std::vector<Diagnostic>& errors) {
  // `first` marks the start of a run of equal floats. Three paragraphs with one float give two
  // errors, both pointing to the first.
  for (std::size_t first = 0, i = 1; i < sorted.size(); ++i) {
    if (sorted[i]->value != sorted[first]->value) {
      first = i;
      continue;
    }
    const Paragraph& earlier = *sorted[first];
    const Paragraph& later = *sorted[i];
    // Different spellings can meet in one float: 16777216 and 16777217 both become 16777216.
    const std::string message =
        later.key == earlier.key
            ? "key " + excerpt(later.key) + " is already used at " + place(earlier)
            : "key " + excerpt(later.key) + " rounds to the same 32-bit float (" +
                  floatText(later.value) + ") as key " + excerpt(earlier.key) + " at " +
                  place(earlier);
    errors.push_back({later.file, later.line, message});
  }
}

}  // namespace

Compiled compileSources(const std::vector<SourceFile>& sources) {
  Compiled result;
  std::vector<ParsedSource> parsed;
  std::vector<const Paragraph*> sorted;  // the paragraphs in key order, sources in order for ties
  for (const SourceFile& source : sources) {
    ParsedSource& file = parsed.emplace_back(parseSource(source.name, source.text));
    std::move(file.errors.begin(), file.errors.end(), std::back_inserter(result.errors));
  }
  // Pointers are taken in a second pass, once `parsed` has stopped growing and its elements no
  // longer move. It must stay unchanged while `sorted` is in use.
  for (const ParsedSource& file : parsed) {
    for (const Paragraph& paragraph : file.paragraphs) sorted.push_back(&paragraph);
  }
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Paragraph* a, const Paragraph* b) { return a->value < b->value; });
  refuseSameFloats(sorted, result.errors);
  if (!result.errors.empty()) return result;
  std::size_t records = 0;
  for (const Paragraph* paragraph : sorted) records += paragraph->records.size();
  result.bytes.reserve(records * engine::kRecordSize);
  for (const Paragraph* paragraph : sorted) {
    // Restarts for each paragraph and is raised before use, so three records get 1, 2, 3, the
    // numbering that checkKnowledgeBase expects.
    float line = 0;
    for (const std::string& text : paragraph->records) {
      result.bytes += engine::encodeRecord(paragraph->value, ++line, text);
    }
  }
  return result;
}

}  // namespace kvr
