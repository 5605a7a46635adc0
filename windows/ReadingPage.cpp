#include "windows/ReadingPage.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "engine/GameText.h"
#include "engine/PageSections.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"

namespace windows {

namespace {

const QString kSpreadResource = QStringLiteral("spread:tirage");

QChar folded(QChar c) {
  return QString(c).normalized(QString::NormalizationForm_D).at(0).toCaseFolded();
}

QString foldedText(const QString& text) {
  QString result(text.size(), QChar());
  for (qsizetype i = 0; i < text.size(); ++i) result[i] = folded(text[i]);
  return result;
}

bool inWord(QChar c) {
  return c.isLetterOrNumber();
}

// Paragraphs stand apart by the same space everywhere; headings by more above than below.
const QString kStyle = QStringLiteral(
    "h1 { font-size: 16pt; margin: 0 0 4px 0; }"
    "h2 { font-size: 13pt; margin: 18px 0 6px 0; }"
    "h3 { font-size: 11pt; margin: 12px 0 4px 0; }"
    "h4 { font-size: 10.5pt; font-weight: normal; font-style: italic; margin: 0 0 8px 0; }"
    "p { margin: 0 0 8px 0; }"
    "p.date { color: #404040; }"
    "p.note { white-space: pre-wrap; }"
    "span.found { background-color: #FFE066; }");

bool isHeading(const QTextBlock& block) {
  return block.isValid() && block.blockFormat().headingLevel() > 0;
}

// A paragraph this long may run over the end of a page; a shorter one is kept whole.
bool longerThanHalfAPage(qreal height, qreal pageHeight) {
  return height >= pageHeight / 2;
}

// Where what must stay on the page of the run of headings that `heading` starts ends: the
// paragraphs that hold the first kLinesUnderAHeading lines they head, whole, as they will be
// kept; of a paragraph that may run over, those lines only. The end of the headings when they
// head nothing.
constexpr int kLinesUnderAHeading = 3;
qreal firstLinesBottom(QTextBlock heading, QAbstractTextDocumentLayout* layout, qreal pageHeight) {
  while (isHeading(heading.next())) heading = heading.next();
  qreal bottom = layout->blockBoundingRect(heading).bottom();
  int lines = 0;
  for (QTextBlock block = heading.next(); block.isValid() && !isHeading(block);
       block = block.next()) {
    const QRectF place = layout->blockBoundingRect(block);
    const QTextLayout* text = block.layout();
    lines += text->lineCount();
    if (lines < kLinesUnderAHeading || !longerThanHalfAPage(place.height(), pageHeight)) {
      bottom = place.bottom();
    } else {
      const int last = text->lineCount() - (lines - kLinesUnderAHeading) - 1;
      bottom = place.top() + text->lineAt(last).rect().bottom();
    }
    if (lines >= kLinesUnderAHeading) break;
  }
  return bottom;
}

}  // namespace

QStringList searchWords(const QString& found) {
  QStringList words;
  QString word;
  for (QChar c : found + QChar(' ')) {
    if (inWord(c)) {
      word += folded(c);
    } else if (!word.isEmpty()) {
      words << word;
      word.clear();
    }
  }
  return words;
}

QList<FoundWord> foundWords(const QString& text, const QStringList& words) {
  const QString fold = foldedText(text);
  QList<FoundWord> found;
  qsizetype i = 0;
  while (i < text.size()) {
    const bool wordStart = inWord(text[i]) && (i == 0 || !inWord(text[i - 1]));
    const bool hit = wordStart && std::any_of(words.begin(), words.end(), [&](const QString& w) {
                       return QStringView(fold).mid(i).startsWith(w);
                     });
    if (!hit) {
      ++i;
      continue;
    }
    qsizetype end = i;
    while (end < text.size() && inWord(text[end])) ++end;
    found.append({i, end - i});
    i = end;
  }
  return found;
}

QString markedHtml(const QString& text, const QStringList& words) {
  QString html;
  qsizetype done = 0;
  for (const FoundWord& word : foundWords(text, words)) {
    html += text.mid(done, word.start - done).toHtmlEscaped() +
            QStringLiteral("<span class=\"found\">") +
            text.mid(word.start, word.length).toHtmlEscaped() + QStringLiteral("</span>");
    done = word.start + word.length;
  }
  return html + text.mid(done).toHtmlEscaped();
}

QString pageHtml(const Reading& reading, const QString& found, bool withSpread) {
  const QStringList words = searchWords(found);
  const auto marked = [&words](std::string_view text) {
    return markedHtml(toQString(text), words);
  };
  const engine::GameRecord* game = reading.game ? &*reading.game : nullptr;
  QString html =
      QStringLiteral("<html><head><style>") + kStyle + QStringLiteral("</style></head><body>");
  if (game) {
    html += QStringLiteral("<h1>%1</h1>").arg(toQString(engine::gameName(game->game)));
    // A laid game's words are marked when the search looks for them, as the texts' words are.
    QString date = (QStringLiteral("Tirage du ") + toQString(engine::shownDate(game->playedAt)))
                       .toHtmlEscaped();
    if (game->laid) date += QStringLiteral(", ") + marked(engine::kLaidCards);
    if (engine::describe(game->game).hasSetup) {
      QStringList setup{toQString(game->setup.sex), toQString(game->setup.subject)};
      if (!game->setup.status.empty()) setup << toQString(game->setup.status);
      date += QStringLiteral(" — ") + setup.join(QStringLiteral(", ")).toHtmlEscaped();
    }
    html += QStringLiteral("<p class=\"date\">%1</p>").arg(date);
    if (withSpread && !game->cards.empty()) {
      QStringList names;
      for (const LaidCard& laid : laySpread(*game, 1)) names << laid.name;
      html += QStringLiteral("<p align=\"center\"><img src=\"%1\" alt=\"%2\"/></p>")
                  .arg(kSpreadResource, names.join(QStringLiteral(" ; ")).toHtmlEscaped());
    }
  }
  for (const engine::PageSection& section : engine::pageSections(game, reading.texts)) {
    html += QStringLiteral("<h2>%1</h2>").arg(marked(section.heading));
    for (const engine::PagePart& part : section.parts) {
      if (!part.role.empty()) html += QStringLiteral("<h3>%1</h3>").arg(marked(part.role));
      if (!part.heading.empty()) {
        html += QStringLiteral("<h4>%1</h4>").arg(marked(part.heading));
      }
      for (const std::string& paragraph : part.paragraphs) {
        html += QStringLiteral("<p>%1</p>").arg(marked(paragraph));
      }
    }
  }
  if (game && !game->note.empty()) {
    html += QStringLiteral("<h2>%1</h2>").arg(marked(engine::kNotesHeading));
    // Kept as typed: its paragraphs apart as the others, its lines and spaces as they are.
    for (const QString& paragraph :
         toQString(game->note).split(QRegularExpression(QStringLiteral("\\n\\s*\\n")))) {
      if (!paragraph.trimmed().isEmpty()) {
        html += QStringLiteral("<p class=\"note\">%1</p>")
                    .arg(markedHtml(paragraph, words)
                             .replace(QLatin1Char('\n'), QStringLiteral("<br/>")));
      }
    }
  }
  return html + QStringLiteral("</body></html>");
}

std::unique_ptr<QTextDocument> pageDocument(const Reading& reading, const CardImages& faces,
                                            const QString& found, bool withSpread) {
  auto document = std::make_unique<QTextDocument>();
  document->setDefaultFont(msSansSerif(10.5, false, false));
  if (withSpread && reading.game) {
    // Drawn at three times the size it takes on the page, so that paper shows it sharp.
    const std::vector<LaidCard> unit = laySpread(*reading.game, 1);
    if (!unit.empty()) {
      const QSizeF natural = tableSize(unit, 1);
      const qreal cardWidth = std::min(100.0, kPageSpreadWidth / natural.width());
      const QImage image = spreadImage(*reading.game, faces, 3 * cardWidth);
      document->addResource(QTextDocument::ImageResource, QUrl(kSpreadResource), image);
      QString html = pageHtml(reading, found, true);
      html.replace(QStringLiteral("<img "), QStringLiteral("<img width=\"%1\" height=\"%2\" ")
                                                .arg(qRound(natural.width() * cardWidth))
                                                .arg(qRound(natural.height() * cardWidth)));
      document->setHtml(html);
      return document;
    }
  }
  document->setHtml(pageHtml(reading, found, false));
  return document;
}

void keepParagraphsWhole(QTextDocument& document, qreal pageHeight) {
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  const auto page = [pageHeight](qreal y) { return static_cast<int>(y / pageHeight); };
  const auto top = [layout](const QTextBlock& block) {
    return layout->blockBoundingRect(block).top();
  };
  const auto startOnANewPage = [&document](const QTextBlock& block) {
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).mergeBlockFormat(format);
    // The layout takes the new break in fully only when laid out again from the start.
    document.markContentsDirty(0, document.characterCount());
  };
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (isHeading(block)) {
      // The first of a run of headings, with the first lines of what they head.
      if (isHeading(block.previous())) continue;
      const qreal bottom = firstLinesBottom(block, layout, pageHeight);
      if (page(top(block)) != page(bottom - 1)) startOnANewPage(block);
      continue;
    }
    // The paragraph with the headings over it.
    QTextBlock first = block;
    while (isHeading(first.previous())) first = first.previous();
    const qreal bottom = layout->blockBoundingRect(block).bottom();
    if (page(top(first)) == page(bottom - 1) ||
        longerThanHalfAPage(bottom - top(first), pageHeight)) {
      continue;
    }
    startOnANewPage(first);
  }
}

}  // namespace windows
