/*
 * Shows one card picture in a window without a close box, and reports a click on it or a
 * dismissing key as a signal. The window never hides or closes itself here: whoever receives the
 * signals must do it.
 */
#include "windows/frmCarte.h"

#include <QKeyEvent>

#include "windows/DesignControls.h"
#include "windows/Fonts.h"
#include "windows/Pictures.h"
#include "windows/Twips.h"
#include "windows/WindowDesign.h"
#include "windows/WindowSizes.h"

namespace windows {

frmCarte::frmCarte()
    : QWidget(nullptr, kNoControlBox),
      image1_(new PictureBox(PictureBox::Fit::NaturalSize, PictureBox::Border::None, this)) {
  setObjectName(QStringLiteral("frmCarte"));
  setWindowTitle(QStringLiteral("Cliquez sur le Dessin pour revenir au tirage"));
  setFont(defaultFont());
  // 3315 by 5580 twips give 221 by 372 pixels.
  resize(pixelSize(designSize("frmCarte")));
  setBackground(this, QColor(0x00, 0x80, 0x00));

  applyDesign(image1_, "Image1", {135, 135, 3045, 5280});
  showCardBack(*image1_);
  connect(image1_, &PictureBox::clicked, this, &frmCarte::pictureClicked);
  // The window takes the keys itself: the picture is only there to be seen or clicked.
  image1_->setFocusPolicy(Qt::NoFocus);
  setFocusPolicy(Qt::StrongFocus);
}

void frmCarte::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    // Key_Enter is the keypad's key, distinct from Key_Return.
    case Qt::Key_Enter:
      emit putAwayByKey();
      // Returning here keeps a handled key from the base class, which would ignore the event and
      // let it travel on.
      return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace windows
