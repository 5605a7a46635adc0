#include "engine/KnowledgeBase.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/Keys.h"
#include "engine/LineBreaks.h"
#include "engine/Record.h"
#include "engine/RecordSource.h"

namespace engine {

namespace {

// The records of a base, numbered from 1; a trailing part of a record is not counted.
class Records {
 public:
  explicit Records(const RecordSource& source)
      : source_(source),
        count_(static_cast<std::size_t>(source.size() / kRecordSize)),
        cut_(source.size() % kRecordSize != 0) {}

  std::size_t count() const { return count_; }
  // The base ends inside a record.
  bool cut() const { return cut_; }

  std::optional<Record> read(std::size_t number) const {
    char bytes[kRecordSize];
    if (!source_.read(static_cast<std::uint64_t>(number - 1) * kRecordSize, bytes)) {
      return std::nullopt;
    }
    return decodeRecord(bytes);
  }

 private:
  const RecordSource& source_;
  std::size_t count_;
  bool cut_;
};

// The paragraph's first record: `line` - 1 records before `middle`, never before record 1. A line
// field that is not a number of at least 2 backs up nothing.
std::size_t firstOfParagraph(std::size_t middle, float line) {
  if (!(line >= 2.0f)) return middle;
  if (static_cast<double>(line) >= static_cast<double>(middle)) return 1;
  return middle - static_cast<std::size_t>(line) + 1;
}

// Drops from `text` the bytes that a record's text never holds (isTextByte); true when it held
// any.
bool dropForeignBytes(std::string& text) {
  const auto kept = std::remove_if(
      text.begin(), text.end(), [](char c) { return !isTextByte(static_cast<unsigned char>(c)); });
  if (kept == text.end()) return false;
  text.erase(kept, text.end());
  return true;
}

// Writes one record's text: a leading space starts a new line, a leading "µ" starts a new
// paragraph after an empty line and is dropped; the text is trimmed and followed by one space,
// or by a line break when each record is a line of its own.
void appendRecordText(std::string_view text, Layout layout, std::string& out) {
  if (!text.empty() && text.front() == kNewLineMark) {
    out += kCrLf;
  } else if (!text.empty() && text.front() == kNewParagraphMark) {
    out += kCrLf;
    out += kCrLf;
    text.remove_prefix(1);
  }
  const auto begin = text.find_first_not_of(' ');
  if (begin != std::string_view::npos) {
    out += text.substr(begin, text.find_last_not_of(' ') - begin + 1);
  }
  if (layout == Layout::Lines) {
    out += kCrLf;
  } else {
    out += ' ';
  }
}

}  // namespace

LookupResult lookupParagraph(const RecordSource& source, std::string_view key, Layout layout,
                             std::string& out) {
  LookupResult result;
  const Records base(source);
  if (base.count() == 0) {
    result.status = KnowledgeBaseStatus::TooShort;
    return result;
  }

  result.damaged = base.cut();

  // Binary search on the float key. A NaN key compares neither less nor equal and sends the
  // search downwards, so every step narrows the range and the search always ends. Every key read
  // must lie between the keys that set the range's bounds, else the file is out of order.
  const float target = keyValue(key);
  float below = -std::numeric_limits<float>::infinity();
  float above = std::numeric_limits<float>::infinity();
  std::size_t low = 1;
  std::size_t high = base.count();
  std::size_t middle = 0;
  float line = 0;
  while (low <= high) {
    middle = low + (high - low) / 2;
    const auto record = base.read(middle);
    if (!record) {
      result.status = KnowledgeBaseStatus::Unreadable;
      return result;
    }
    if (!(record->key >= below && record->key <= above)) result.damaged = true;
    if (record->key < target) {
      low = middle + 1;
      below = record->key;
    } else if (record->key == target) {
      result.found = true;
      line = record->line;
      break;
    } else {
      high = middle - 1;
      above = record->key;
    }
  }
  if (!result.found) return result;

  // Write the paragraph from its first record to the last record of the key. Records before
  // `middle` that carry another key (a line field too large for its paragraph) are passed over.
  // The paragraph is whole when no record of its key comes before it and its line fields count
  // 1, 2, 3 ...
  const std::size_t first = firstOfParagraph(middle, line);
  if (first > 1) {
    const auto before = base.read(first - 1);
    if (before && before->key == target) result.damaged = true;
  }
  float expectedLine = 1;
  for (std::size_t number = first; number <= base.count(); ++number) {
    auto record = base.read(number);
    if (!record) {
      result.status = KnowledgeBaseStatus::Unreadable;
      break;
    }
    if (record->key != target) {
      if (number >= middle) break;
      result.damaged = true;
      continue;
    }
    if (record->line != expectedLine++) result.damaged = true;
    // The text is shown as if those bytes were not there, its layout mark included.
    if (dropForeignBytes(record->text)) result.damaged = true;
    appendRecordText(record->text, layout, out);
  }
  return result;
}

LookupResult lookupParagraph(const std::filesystem::path& file, std::string_view key, Layout layout,
                             std::string& out) {
  const auto base = openKnowledgeBaseFile(file);
  if (base) return lookupParagraph(*base, key, layout, out);
  LookupResult missing;
  missing.status = KnowledgeBaseStatus::Missing;
  return missing;
}

}  // namespace engine
