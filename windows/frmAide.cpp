#include "windows/frmAide.h"

#include <QCloseEvent>

#include "windows/DisplayText.h"
#include "windows/Fonts.h"
#include "windows/TextSize.h"
#include "windows/Twips.h"
#include "windows/WindowDesign.h"

namespace windows {

frmAide::frmAide() : QWidget(nullptr, kCloseBoxOnly), text1_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("frmAide"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Shown beside the game without taking the keyboard from the control the player pressed.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowTitle(QStringLiteral("Aide"));
  setFont(defaultFont());
  resize(px(4800), px(8610));
  setBackground(this, QColor(0xFF, 0x00, 0x00));

  text1_->setObjectName(QStringLiteral("Text1"));
  placeTwips(text1_, 45, 45, 4695, 8520);
  setTextBoxBackground(text1_, QColor(0xFF, 0xFF, 0x00));
  setTextColour(text1_, QColor(0x00, 0x00, 0xFF));
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text1_->setTabChangesFocus(true);
  text1_->setPlainText(QStringLiteral("Aides pour le Jeu Valpernoise."));
  text1_->setFocus();
  followTextSize(text1_);
}

void frmAide::setReading(const std::string& reading) {
  text1_->setPlainText(displayText(reading));
}

void frmAide::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted()) emit closed();
}

}  // namespace windows
