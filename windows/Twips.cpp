/*
 * Turns twip measures into whole pixels for placing widgets.
 */
#include "windows/Twips.h"

#include <QWidget>
#include <cmath>

namespace windows {

int px(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

QRect twipsRect(int left, int top, int width, int height) {
  // Position and size round separately: left 20 and width 20 give 1 each, while 40 twips would
  // round to 3.
  return QRect(px(left), px(top), px(width), px(height));
}

void placeTwips(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(twipsRect(left, top, width, height));
}

}  // namespace windows
