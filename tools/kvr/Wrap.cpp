#include "tools/kvr/Wrap.h"

#include "engine/Cp1252.h"
#include "engine/Record.h"

namespace kvr {

namespace {

bool startsWithParagraphMark(std::string_view text) {
  return !text.empty() && text.front() == engine::kNewParagraphMark;
}

// The pieces that a record may begin with, each the span [begin, end) of `words`: a word that
// starts with "µ" stays with the word before it.
struct Piece {
  std::size_t begin = 0, end = 0;
  std::size_t size = 0;  // the words' bytes and the spaces between them
};

std::vector<Piece> unbreakablePieces(const std::vector<Word>& words) {
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!pieces.empty() && startsWithParagraphMark(words[i].text)) {
      pieces.back().end = i + 1;
      pieces.back().size += 1 + words[i].text.size();
    } else {
      pieces.push_back({i, i + 1, words[i].text.size()});
    }
  }
  return pieces;
}

void appendPiece(std::string& record, const std::vector<Word>& words, const Piece& piece) {
  for (std::size_t i = piece.begin; i < piece.end; ++i) {
    if (i > piece.begin) record += ' ';
    record += words[i].text;
  }
}

}  // namespace

Wrapped wrapWords(std::string_view mark, const std::vector<Word>& words) {
  Wrapped result;
  const std::vector<Piece> pieces = unbreakablePieces(words);
  if (mark.empty() && !pieces.empty() && startsWithParagraphMark(words.front().text)) {
    result.errors.push_back({words.front().line,
                             "text may not begin with \"µ\" here: it would read as the mark of a "
                             "new paragraph"});
  }
  std::string record(mark);
  bool recordHasText = false;
  for (const Piece& piece : pieces) {
    if (recordHasText && record.size() + 1 + piece.size <= engine::kTextSize) {
      record += ' ';
      appendPiece(record, words, piece);
      continue;
    }
    if (recordHasText) {
      result.records.push_back(std::move(record));
      record.clear();
      recordHasText = false;
    }
    if (record.size() + piece.size > engine::kTextSize) {
      std::string text;
      appendPiece(text, words, piece);
      result.errors.push_back(
          {words[piece.begin].line, "\"" + engine::cp1252ToUtf8(text) + "\" is " +
                                        std::to_string(piece.size) +
                                        " characters long: more than a record holds (" +
                                        std::to_string(engine::kTextSize - record.size()) + ")"});
      continue;
    }
    appendPiece(record, words, piece);
    recordHasText = true;
  }
  if (recordHasText || (result.records.empty() && !mark.empty())) {
    result.records.push_back(std::move(record));
  }
  return result;
}

}  // namespace kvr
