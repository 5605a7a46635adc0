#pragma once
// A laid-out reading page (the journal's entry, a saved or printed reading) read back block by
// block, for the tests that check its headings, its paragraphs and their spacing.

#include <QList>
#include <QPair>
#include <QStringList>
#include <QTextDocument>
#include <functional>

namespace testsupport {

struct PageOutline {
  QStringList sections;                         // h2
  QStringList roles;                            // h3
  QStringList paragraphs;                       // the texts' paragraphs that the test looks at
  QList<QPair<qreal, qreal>> paragraphMargins;  // top and bottom margins of those paragraphs
  int emptyBlocks = 0;
};

// The outline of `document`; `isWatchedParagraph` picks, among the plain paragraphs, those whose
// text and margins the test follows.
PageOutline pageOutline(const QTextDocument& document,
                        const std::function<bool(const QString&)>& isWatchedParagraph);

}  // namespace testsupport
