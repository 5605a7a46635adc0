#pragma once
// Keyed lookup in a knowledge base file of fixed 87-byte records sorted by float key.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class RecordSource;

// How a found paragraph is laid out in the reading file.
enum class Layout {
  Joined,  // records run on one line, each followed by one space
  Lines,   // each record followed by a line break: a record a line (the introduction and help)
};

enum class KnowledgeBaseStatus {
  Ok,
  Missing,     // no such file, or it cannot be opened
  TooShort,    // empty, or shorter than one record
  Unreadable,  // a read failed part-way
};

struct LookupResult {
  bool found = false;
  KnowledgeBaseStatus status = KnowledgeBaseStatus::Ok;
  // The lookup came upon a cut last record, or records out of key order or numbering (a NaN
  // key, a line field that does not count 1, 2, 3 ... within its key): texts may be missing; or
  // upon a text holding bytes that no text holds (control characters, bytes that Windows-1252
  // leaves undefined), which were left out.
  bool damaged = false;
};

// Appends to `out` the paragraph stored under `key` in `base`, as Windows-1252 bytes with CR LF
// line breaks, laid out by `layout`. Appends nothing when the key is absent or the base is not
// usable. Never reads outside the base, and ends on any content.
LookupResult lookupParagraph(const RecordSource& base, std::string_view key, Layout layout,
                             std::string& out);

// The same in the file `file`, opened for this lookup only; never creates it.
LookupResult lookupParagraph(const std::filesystem::path& file, std::string_view key, Layout layout,
                             std::string& out);

}  // namespace engine
