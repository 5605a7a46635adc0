#pragma once
// A reading laid out as a page, the same in the journal window, in a saved PDF and on paper: the
// game and its date (with "lames posées" when the player laid the cards), the spread's picture,
// then the texts under their headings with each card called by its role (engine/PageSections.h),
// paragraphs set apart evenly, the player's note under "Mes notes", and the words a search found
// marked; in the game's sans face.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "engine/GameRecord.h"
#include "windows/SpreadPicture.h"

class QTextDocument;

namespace windows {

// A reading to lay out: the game it belongs to (none for a text shown outside any game) and the
// texts to show, those of the whole game or the one the reading window shows.
struct Reading {
  std::optional<engine::GameRecord> game;
  std::vector<engine::ShownText> texts;
};

// The width, in the page's pixels (96 to the inch), that the spread's picture takes at most.
inline constexpr int kPageSpreadWidth = 600;

// The page as HTML. `withSpread`: the spread's picture, as the image resource "spread:tirage";
// `found`: the search's words, marked wherever a word starts with one of them.
QString pageHtml(const Reading& reading, const QString& found, bool withSpread);
// The page as a document ready to lay out, the spread's picture drawn from `faces`.
std::unique_ptr<QTextDocument> pageDocument(const Reading& reading, const CardImages& faces,
                                            const QString& found = {}, bool withSpread = true);

// The search's words: what a search for `found` looks for, folded (no accents, no case).
QStringList searchWords(const QString& found);
// A word of a text that a search found: where it starts and how long it is.
struct FoundWord {
  qsizetype start = 0;
  qsizetype length = 0;
  bool operator==(const FoundWord&) const = default;
};
// The words of `text` that start with one of `words`, in order.
QList<FoundWord> foundWords(const QString& text, const QStringList& words);
// `text` as HTML with every word that starts with one of `words` marked.
QString markedHtml(const QString& text, const QStringList& words);

// Moves each paragraph that would run over the end of a page `pageHeight` high, or be parted
// from the headings over it, to the next page with them; a paragraph longer than half a page
// still runs over. Headings go to the next page unless the first three lines of what they head
// follow them on theirs, so that no page ends with a heading and a line.
void keepParagraphsWhole(QTextDocument& document, qreal pageHeight);

}  // namespace windows
