#pragma once
// The menu's medallion: a gold-rimmed blue disc with a compass rose, on black, 506 x 503 pixels
// in 256 colours.

#include <QImage>

namespace cardpainter {

inline constexpr int kMedallionWidth = 506;
inline constexpr int kMedallionHeight = 503;

// An 8-bit indexed picture whose colour table holds at most 256 colours, black first.
QImage paintMedallion();

}  // namespace cardpainter
