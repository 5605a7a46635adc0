#include "windows/frmAide.h"

#include <QCloseEvent>

#include "windows/DesignControls.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"
#include "windows/Twips.h"
#include "windows/WindowDesign.h"

namespace windows {

frmAide::frmAide()
    : QWidget(nullptr, kCloseBoxOnly),
      text1_(designControl<QPlainTextEdit>(this, "Text1", "Aides pour le Jeu Valpernoise.",
                                           {45, 45, 4695, 8520},
                                           {.text = QColor(0x00, 0x00, 0xFF)})) {
  setObjectName(QStringLiteral("frmAide"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Aide"));
  setFont(defaultFont());
  resize(px(4800), px(8610));
  setBackground(this, QColor(0xFF, 0x00, 0x00));

  setTextBoxBackground(text1_, QColor(0xFF, 0xFF, 0x00));
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text1_->setTabChangesFocus(true);
  text1_->setFocus();
}

void frmAide::setReading(const std::string& reading) {
  text1_->setPlainText(displayText(reading));
}

void frmAide::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted()) emit closed();
}

}  // namespace windows
