/*
 * Walks the bytes once, record by record, and collects faults instead of stopping at the first.
 * Each record is judged against what the loop remembers of those before it: the previous key, the
 * last key that was a number and the line number due next.
 */
#include "tools/kvr/Checker.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Record.h"
#include "tools/kvr/Formatting.h"

namespace kvr {

namespace {

// Describes only the first bad byte, so a text adds one fault at most however many bad bytes it
// holds.
std::optional<std::string> textFault(std::string_view text) {
  const auto bad = std::find_if_not(text.begin(), text.end(), [](char c) {
    return engine::isTextByte(static_cast<unsigned char>(c));
  });
  if (bad == text.end()) return std::nullopt;
  const auto byte = static_cast<unsigned char>(*bad);
  const std::string where = " at column " + std::to_string(bad - text.begin() + 1);
  if (byte == 0) return "NUL byte" + where + " (texts are padded with spaces)";
  if (engine::isUndefinedCp1252Byte(byte)) {
    return "byte " + hexByte(byte) + where + " is not Windows-1252";
  }
  return "control byte " + hexByte(byte) + where;
}

}  // namespace

std::vector<Fault> checkKnowledgeBase(std::string_view bytes) {
  std::vector<Fault> faults;
  const std::size_t count = bytes.size() / engine::kRecordSize;
  // With 87-byte records, 180 bytes make two whole records and 6 bytes over, reported as record 3.
  if (const std::size_t cut = bytes.size() % engine::kRecordSize; cut != 0) {
    faults.push_back({count + 1, "cut record: " + std::to_string(cut) + " of " +
                                     std::to_string(engine::kRecordSize) + " bytes"});
  } else if (count == 0) {
    faults.push_back({0, "the file holds no record"});
  }
  std::optional<float> lastKey;  // the last key that is a number
  float previous = NAN;          // the key of the record before
  float expectedLine = 1;
  for (std::size_t n = 1; n <= count; ++n) {
    const engine::Record r = engine::decodeRecord(bytes.data() + (n - 1) * engine::kRecordSize);
    const bool sameKey = r.key == previous;
    previous = r.key;
    expectedLine = sameKey ? expectedLine + 1 : 1;
    if (std::isnan(r.key)) {
      faults.push_back({n, "key is NaN"});
    } else {
      // lastKey outlasts NaN keys: in 5, NaN, 3 the 3 is still reported as below 5.
      if (lastKey && r.key < *lastKey) {
        faults.push_back({n, "key " + floatText(r.key) + " is below the key " +
                                 floatText(*lastKey) + " before it"});
      }
      if (!sameKey && !keyDigits(r.key)) {
        faults.push_back({n, "key " + floatText(r.key) + " cannot be written in digits"});
      }
      if (r.line != expectedLine) {
        faults.push_back(
            {n, "line " + floatText(r.line) + ", expected " + floatText(expectedLine)});
      }
      lastKey = r.key;
    }
    if (const auto fault = textFault(r.text)) faults.push_back({n, *fault});
  }
  return faults;
}

}  // namespace kvr
