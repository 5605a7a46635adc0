#pragma once
// The menu's emblem, drawn by hand as SVG (1090 x 940 units) and rendered here at build time, so
// that the program ships a ready picture and needs no SVG renderer of its own.

#include <QImage>
#include <QString>

namespace cardpainter {

// 2730 x 2355 twips at 15 twips to a pixel.
inline constexpr QSize kMenuEmblemSize(182, 157);

// The drawing at `svgPath` rendered at `size` on a transparent ground; a null image, with `error`
// saying why, when the file is no valid SVG.
QImage renderMenuEmblem(const QString& svgPath, QSize size, QString& error);

}  // namespace cardpainter
