/*
 * Renders an SVG file into a transparent picture of a given size.
 */
#include "MenuEmblem.h"

#include <QPainter>
#include <QSvgRenderer>

namespace cardpainter {

QImage renderMenuEmblem(const QString& svgPath, QSize size, QString& error) {
  QSvgRenderer renderer(svgPath);
  if (!renderer.isValid()) {
    error = svgPath + QStringLiteral(" is no valid SVG drawing");
    return {};
  }
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage starts with undefined pixels, so the ground must be cleared first.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return image;
}

}  // namespace cardpainter
