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
void refuseSameFloats(const std::vector<Paragraph>& sorted, std::vector<Diagnostic>& errors) {
  for (std::size_t first = 0, i = 1; i < sorted.size(); ++i) {
    if (sorted[i].value != sorted[first].value) {
      first = i;
      continue;
    }
    const Paragraph& earlier = sorted[first];
    const Paragraph& later = sorted[i];
    const std::string message = later.key == earlier.key
                                    ? "key " + later.key + " is already used at " + place(earlier)
                                    : "key " + later.key + " rounds to the same 32-bit float (" +
                                          floatText(later.value) + ") as key " + earlier.key +
                                          " at " + place(earlier);
    errors.push_back({later.file, later.line, message});
  }
}

}  // namespace

Compiled compileSources(const std::vector<SourceFile>& sources) {
  Compiled result;
  std::vector<Paragraph> paragraphs;
  for (const SourceFile& source : sources) {
    ParsedSource parsed = parseSource(source.name, source.text);
    std::move(parsed.paragraphs.begin(), parsed.paragraphs.end(), std::back_inserter(paragraphs));
    std::move(parsed.errors.begin(), parsed.errors.end(), std::back_inserter(result.errors));
  }
  std::stable_sort(paragraphs.begin(), paragraphs.end(),
                   [](const Paragraph& a, const Paragraph& b) { return a.value < b.value; });
  refuseSameFloats(paragraphs, result.errors);
  if (!result.errors.empty()) return result;
  for (const Paragraph& paragraph : paragraphs) {
    float line = 0;
    for (const std::string& text : paragraph.records) {
      result.bytes += engine::encodeRecord(paragraph.value, ++line, text);
    }
  }
  return result;
}

}  // namespace kvr
