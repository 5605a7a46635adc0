#include "tools/kvr/Source.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/Cp1252.h"
#include "engine/Keys.h"
#include "engine/Record.h"
#include "tools/kvr/Formatting.h"
#include "tools/kvr/Wrap.h"

namespace kvr {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kParagraphMark = "\xB5";  // "µ" in Windows-1252

bool isBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool isNewLineLine(std::string_view line) {
  return line == "|" || line.starts_with("| ");
}

// Reads a file line by line, keeping the paragraph, and the run of flowing text ("segment") in
// it, that the coming lines add to.
class Parser {
 public:
  explicit Parser(const std::string& file) : file_(file) {}

  void read(int number, std::string_view line) {
    if (line.starts_with('#')) return;
    if (isBlank(line)) {
      blankLine_ = hasText_;  // only a blank line between texts of a paragraph is a mark
      return;
    }
    if (line.starts_with('[')) {
      endParagraph();
      startParagraph(number, line);
      return;
    }
    if (!inParagraph_) {
      if (!orphanReported_) error(number, "text before the first key");
      orphanReported_ = true;
      return;
    }
    hasText_ = true;
    if (line.starts_with('=')) {
      readRecord(number, line);
    } else if (isNewLineLine(line)) {
      endSegment();
      openSegment(blankLine_ ? kParagraphMark : " ");
      addWords(number, line, std::min<std::size_t>(line.size(), 2));  // after "| "; "|" is empty
    } else {
      if (blankLine_ || !segmentOpen_) {
        endSegment();
        openSegment(blankLine_ ? kParagraphMark : "");
      }
      addWords(number, line, 0);
    }
  }

  ParsedSource finish() {
    endParagraph();
    return std::move(result_);
  }

 private:
  void error(int line, std::string message) {
    result_.errors.push_back({file_, line, std::move(message)});
  }

  void startParagraph(int number, std::string_view line) {
    inParagraph_ = true;
    hasText_ = false;
    blankLine_ = false;
    paragraph_ = Paragraph{{}, 0, file_, number, {}};
    if (!readKeys(number, line)) keys_.clear();
  }

  // Reads one or more keys in brackets, separated by spaces, that the paragraph is stored under;
  // a comment may follow them.
  bool readKeys(int number, std::string_view line) {
    keys_.clear();
    while (line.starts_with('[')) {
      const std::size_t close = line.find(']');
      if (close == std::string_view::npos) {
        error(number, "the key has no closing \"]\"");
        return false;
      }
      if (!readKey(number, line.substr(1, close - 1))) return false;
      line.remove_prefix(close + 1);
      line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    }
    if (!line.empty() && !line.starts_with('#')) {
      error(number, "unexpected text after the key (a comment begins with \"#\")");
      return false;
    }
    return true;
  }

  // Adds `key` to the keys of the paragraph, or reports why it cannot be one.
  bool readKey(int number, std::string_view digits) {
    const std::string key(digits);
    if (!engine::isDigitKey(key)) {
      error(number, "key \"" + excerpt(key) + "\" is not made of decimal digits only");
      return false;
    }
    const float value = engine::keyValue(key);
    if (!std::isfinite(value)) {
      error(number, "key " + excerpt(key) + " is too large for a 32-bit float");
      return false;
    }
    keys_.push_back({key, value});
    return true;
  }

  void endParagraph() {
    if (!inParagraph_) return;
    endSegment();
    if (keys_.empty()) return;
    if (!hasText_) {
      error(paragraph_.line, "key " + excerpt(keys_.front().first) + " has no text");
      return;
    }
    // One paragraph a key; the last key takes the records themselves.
    for (std::size_t i = 0; i < keys_.size(); ++i) {
      Paragraph& paragraph = result_.paragraphs.emplace_back(
          i + 1 < keys_.size() ? paragraph_ : std::move(paragraph_));
      paragraph.key = keys_[i].first;
      paragraph.value = keys_[i].second;
    }
  }

  void openSegment(std::string_view mark) {
    segmentOpen_ = true;
    segmentMark_ = mark;
    blankLine_ = false;
  }

  void endSegment() {
    if (!segmentOpen_) return;
    Wrapped wrapped = wrapWords(segmentMark_, segmentWords_);
    for (const WrapError& e : wrapped.errors) error(e.line, e.message);
    for (std::string& record : wrapped.records) paragraph_.records.push_back(std::move(record));
    segmentOpen_ = false;
    segmentWords_.clear();
  }

  // A "=" line: one record exactly as written.
  void readRecord(int number, std::string_view line) {
    endSegment();
    blankLine_ = false;
    const std::optional<std::string> text = encodeLine(number, line, 1);
    if (!text) return;
    if (text->size() > engine::kTextSize) {
      error(number, "a \"=\" record holds at most " + std::to_string(engine::kTextSize) +
                        " characters, this one " + std::to_string(text->size()));
      return;
    }
    paragraph_.records.push_back(*text);
  }

  void addWords(int number, std::string_view line, std::size_t from) {
    const std::optional<std::string> text = encodeLine(number, line, from);
    if (!text) return;
    std::size_t start = 0;
    while ((start = text->find_first_not_of(' ', start)) != std::string::npos) {
      const std::size_t end = std::min(text->find(' ', start), text->size());
      segmentWords_.push_back({text->substr(start, end - start), number});
      start = end;
    }
  }

  // The Windows-1252 bytes of `line` from byte `from` on, or nothing after reporting a character
  // that the code page lacks or a control character.
  std::optional<std::string> encodeLine(int number, std::string_view line, std::size_t from) {
    std::size_t bad = 0;
    std::optional<std::string> text = engine::utf8ToCp1252(line.substr(from), &bad);
    if (!text) {
      error(number, describeCharacterAt(line, from + bad) + " at column " +
                        std::to_string(columnOf(line, from + bad)) +
                        " cannot be written in Windows-1252");
      return std::nullopt;
    }
    for (std::size_t i = 0; i < text->size(); ++i) {
      const auto byte = static_cast<unsigned char>((*text)[i]);
      if (byte < 0x20 || byte == 0x7F) {
        error(number, "control character " + hexByte(byte) + " at column " +
                          std::to_string(columnOf(line, from) + i) + " (records hold text only)");
        return std::nullopt;
      }
    }
    return text;
  }

  std::string file_;
  ParsedSource result_;
  bool orphanReported_ = false;  // text before any key is reported once per file
  bool inParagraph_ = false;
  std::vector<std::pair<std::string, float>> keys_;  // the paragraph's keys and their floats
  bool hasText_ = false;                             // the paragraph has text lines
  bool blankLine_ = false;                           // a blank line since the paragraph's last text
  Paragraph paragraph_;
  bool segmentOpen_ = false;
  std::string segmentMark_;
  std::vector<Word> segmentWords_;
};

}  // namespace

ParsedSource parseSource(const std::string& file, std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  Parser parser(file);
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    parser.read(++number, line);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return parser.finish();
}

}  // namespace kvr
