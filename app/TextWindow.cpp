#include "app/TextWindow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "windows/Fonts.h"
#include "windows/GameActions.h"
#include "windows/TextSize.h"
#include "windows/WindowDesign.h"
#include "windows/WindowSizes.h"

namespace app {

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
