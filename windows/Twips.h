#pragma once
// Window layouts are designed in twips: 15 twips to a pixel at 96 dots per inch. Qt's high-dpi
// scaling takes care of other screens.

#include <QRect>

class QWidget;

namespace windows {

inline constexpr int kTwipsPerPixel = 15;

// Twips to device-independent pixels, rounded to the nearest pixel.
int px(int twips);
// A rectangle given in twips.
QRect twipsRect(int left, int top, int width, int height);
// Places and sizes `widget` (relative to its parent) from twips.
void placeTwips(QWidget* widget, int left, int top, int width, int height);

}  // namespace windows
