/*
 * Packs words into records greedily: a record takes words until the next one does not fit. Words
 * are first glued into pieces that must not be parted, then the pieces are laid out after the
 * opening mark. Errors are gathered beside the records, so one call can report several.
 */
#include "tools/kvr/Wrap.h"

#include <utility>

#include "engine/Cp1252.h"
#include "engine/Record.h"
#include "tools/kvr/Formatting.h"

namespace kvr {

namespace {

bool startsWithParagraphMark(std::string_view text) {
  return !text.empty() && text.front() == engine::kNewParagraphMark;
}

// The words joined into the pieces that a record may begin with: a word that starts with "µ" is
// glued to the word before it.
std::vector<Word> unbreakablePieces(const std::vector<Word>& words) {
  std::vector<Word> pieces;
  for (const Word& word : words) {
    if (!pieces.empty() && startsWithParagraphMark(word.text)) {
      pieces.back().text += ' ';
      pieces.back().text += word.text;
    } else {
      pieces.push_back(word);
    }
  }
  return pieces;
}

}  // namespace

Wrapped wrapWords(std::string_view mark, const std::vector<Word>& words) {
  Wrapped result;
  const std::vector<Word> pieces = unbreakablePieces(words);
  // The first word has none before it to be glued to, so with no mark its "µ" would open the
  // record.
  if (mark.empty() && !pieces.empty() && startsWithParagraphMark(pieces.front().text)) {
    result.errors.push_back({pieces.front().line,
                             "text may not begin with \"µ\" here: it would read as the mark of a "
                             "new paragraph"});
  }
  std::string record(mark);
  bool recordHasText = false;
  for (const Word& piece : pieces) {
    // The first word follows the mark directly; later words also need one byte for the space.
    if (recordHasText && record.size() + 1 + piece.text.size() <= engine::kTextSize) {
      record += ' ';
      record += piece.text;
      continue;
    }
    if (recordHasText) {
      result.records.push_back(std::move(record));
      record.clear();
      recordHasText = false;
    }
    // Here the record is empty or holds the mark alone, which counts against the room. A piece
    // that is too long is skipped, and the mark waits for the next.
    if (record.size() + piece.text.size() > engine::kTextSize) {
      result.errors.push_back({piece.line, "\"" + excerpt(engine::cp1252ToUtf8(piece.text)) +
                                               "\" is " + std::to_string(piece.text.size()) +
                                               " characters long: more than a record holds (" +
                                               std::to_string(engine::kTextSize - record.size()) +
                                               ")"});
      continue;
    }
    record += piece.text;
    recordHasText = true;
  }
  // A mark without words still gives a record; without a mark, no words give none.
  if (recordHasText || (result.records.empty() && !mark.empty())) {
    result.records.push_back(std::move(record));
  }
  return result;
}

}  // namespace kvr
