#pragma once
// The menu's medallion: a gold-rimmed blue disc with a sun and a ring of stars, on black, in 256
// colours, made at the size the menu shows it, 253 x 253 pixels (3795 twips square).

#include <QImage>

namespace cardpainter {

inline constexpr int kMedallionSize = 253;

// An 8-bit indexed picture whose colour table holds at most 256 colours, black first, drawn at
// `scale`: 253 x 253 pixels at 1, 506 x 506 at 2.
QImage paintMedallion(int scale);

}  // namespace cardpainter
