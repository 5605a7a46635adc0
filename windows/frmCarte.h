#pragma once
// The enlarged-card window: one card at the full size of its picture; a click puts it away.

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

 private:
  PictureBox* image1_;
};

}  // namespace windows
