#include "tools/kvr/CardNames.h"

#include <algorithm>

#include "engine/Cp1252.h"

namespace kvr {

namespace {

// Letters of Windows-1252, accented ones included, so that a name never matches inside a word.
bool isLetter(unsigned char byte) {
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) return true;
  if (byte >= 0xC0) return byte != 0xD7 && byte != 0xF7;
  return byte == 0x83 || byte == 0x8A || byte == 0x8C || byte == 0x8E || byte == 0x9A ||
         byte == 0x9C || byte == 0x9E || byte == 0x9F;
}

bool isLetterAt(std::string_view text, std::size_t at) {
  return at < text.size() && isLetter(static_cast<unsigned char>(text[at]));
}

// Spaces between an article and its noun: a space, a no-break space, or a line break.
bool isSpace(char c) {
  return c == ' ' || c == '\xA0' || c == '\r' || c == '\n';
}

bool isApostrophe(char c) {
  return c == '\'' || c == '\x92';  // "'" or "’"
}

std::string lowerAscii(std::string_view word) {
  std::string lower(word);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The forms of an article before the noun: its own, and those it takes after "de" and "à".
std::vector<std::string> articleForms(const std::string& article) {
  if (article == "le") return {"le", "du", "au"};
  if (article == "les") return {"les", "des", "aux"};
  return {article};
}

}  // namespace

CardNameFinder::CardNameFinder(const std::vector<Card>& cards) {
  for (const Card& card : cards) {
    const std::optional<std::string> name = engine::utf8ToCp1252(card.name);
    if (!name) continue;  // a name that the knowledge base cannot hold is never found in it
    Name entry{card.number, *name, {}, false};
    if (name->size() > 2 && (*name)[0] == 'L' && isApostrophe((*name)[1])) {
      entry = {card.number, name->substr(2), {"l"}, true};
    } else if (const std::size_t space = name->find(' '); space != std::string::npos) {
      entry = {card.number, name->substr(space + 1),
               articleForms(lowerAscii(name->substr(0, space))), false};
    }
    names_.push_back(std::move(entry));
  }
}

bool CardNameFinder::namesAt(const Name& name, std::string_view text, std::size_t at) const {
  if (isLetterAt(text, at + name.noun.size())) return false;
  if (name.articles.empty()) return at == 0 || !isLetterAt(text, at - 1);
  std::size_t wordEnd = at;
  if (name.elided) {
    if (at == 0 || !isApostrophe(text[at - 1])) return false;
    --wordEnd;
  } else {
    while (wordEnd > 0 && isSpace(text[wordEnd - 1])) --wordEnd;
    if (wordEnd == at) return false;
  }
  std::size_t wordStart = wordEnd;
  while (wordStart > 0 && isLetterAt(text, wordStart - 1)) --wordStart;
  const std::string word = lowerAscii(text.substr(wordStart, wordEnd - wordStart));
  return std::ranges::find(name.articles, word) != name.articles.end();
}

std::vector<std::string> CardNameFinder::namedCards(std::string_view text) const {
  std::vector<std::string> named;
  for (const Name& name : names_) {
    for (std::size_t at = text.find(name.noun); at != std::string_view::npos;
         at = text.find(name.noun, at + 1)) {
      if (namesAt(name, text, at)) {
        named.push_back(name.number);
        break;
      }
    }
  }
  return named;
}

}  // namespace kvr
