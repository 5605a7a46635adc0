/*
 * Walks the document's blocks once, from first to last, and sorts their texts by heading level;
 * the document itself is only read.
 */
#include "PageOutline.h"

#include <QTextBlock>

namespace testsupport {

PageOutline pageOutline(const QTextDocument& document,
                        const std::function<bool(const QString&)>& isWatchedParagraph) {
  PageOutline result;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    const QTextBlockFormat format = block.blockFormat();
    if (text.trimmed().isEmpty()) ++result.emptyBlocks;
    if (format.headingLevel() == 2) result.sections << text;
    if (format.headingLevel() == 3) result.roles << text;
    if (format.headingLevel() == 0 && isWatchedParagraph(text)) {
      result.paragraphs << text;
      // Appended in step with the text, so that equal indexes in both lists speak of the same
      // paragraph.
      result.paragraphMargins.append({format.topMargin(), format.bottomMargin()});
    }
  }
  return result;
}

}  // namespace testsupport
