#pragma once
// The enlarged-card window: one card at the full size of its picture; a click, Escape or Enter
// puts it away.

#include <QWidget>

#include "windows/PictureBox.h"

namespace windows {

class frmCarte : public QWidget {
  Q_OBJECT
 public:
  frmCarte();  // design values: the card back in Image1

  PictureBox* Image1() const { return image1_; }

 signals:
  void pictureClicked();
  // Escape or Enter was pressed.
  void putAwayByKey();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  PictureBox* image1_;
};

}  // namespace windows
