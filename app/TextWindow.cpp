#include "app/TextWindow.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "windows/Fonts.h"
#include "windows/GameActions.h"
#include "windows/TextSize.h"
#include "windows/WindowDesign.h"
#include "windows/WindowPlacement.h"
#include "windows/WindowSizes.h"

namespace app {

namespace {

// The narrowest window shows lines of about this many characters.
constexpr int kLeastCharacters = 40;

}  // namespace

TextWindow::TextWindow(const QString& title, const QString& text)
    : QWidget(nullptr, windows::kCloseBoxOnly),
      text1_(new QPlainTextEdit(text, this)),
      command1_(new QPushButton(QStringLiteral("OK"), this)) {
  setObjectName(QStringLiteral("TextWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(title);
  setFont(windows::defaultFont());
  resize(windows::pixelSize(windows::designSize("TextWindow")));

  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setReadOnly(true);
  text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  windows::followTextSize(text1_);
  command1_->setObjectName(QStringLiteral("Command1"));
  connect(command1_, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(command1_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text1_);
  layout->addLayout(buttons);
  command1_->setFocus();
  command1_->setDefault(true);
  windows::GameActions::shared().offerKeys(this);

  // The text has taken its size (followTextSize's connection comes first).
  fitToLines();
  connect(&windows::TextSize::shared(), &windows::TextSize::changed, this, &TextWindow::fitToLines);
}

int TextWindow::widthForLines() const {
  const QFontMetricsF metrics(text1_->font());
  // A short text still has a window of some width.
  qreal widest = kLeastCharacters * metrics.averageCharWidth();
  for (QTextBlock line = text1_->document()->begin(); line.isValid(); line = line.next()) {
    widest = std::max(widest, metrics.horizontalAdvance(line.text()));
  }
  // The text's margins and the cursor beside it, the box's frame and scroll bar, the window's
  // margins.
  const QMargins margins = layout()->contentsMargins();
  return static_cast<int>(std::ceil(widest + 2 * text1_->document()->documentMargin())) +
         text1_->cursorWidth() + 2 * text1_->frameWidth() +
         text1_->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
}

void TextWindow::fitToLines() {
  const QRect area = windows::workArea(this);
  const int frame = windows::outerFrame(this).width() - width();
  // A width of whole fours covers whole device pixels at every game size, where the text box's
  // edges and focus ring stay sharp.
  const int fitted = (widthForLines() + 3) / 4 * 4;
  resize(std::min(fitted, area.width() - frame), height());
  if (!isVisible()) return;
  // Grown past the work area's right edge: moved back inside.
  const int over = windows::outerFrame(this).right() - area.right();
  if (over > 0) move(std::max(area.left(), x() - over), y());
}

// Escape, and Enter for OK, reach the window from the text, which leaves them unused; on the
// button Enter presses it (its default).
void TextWindow::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    command1_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace app
