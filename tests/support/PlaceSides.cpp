/*
 * Compares card rectangles by their edges, one axis at a time; y grows downwards.
 */
#include "PlaceSides.h"

#include <QtMath>

namespace testsupport {

namespace {

int side(qreal from, qreal to, qreal tolerance) {
  if (to - from > tolerance) return 1;
  if (from - to > tolerance) return -1;
  return 0;
}

}  // namespace

QPoint sideOf(const QRectF& place, const QRectF& from, qreal tolerance) {
  return {side(from.left(), place.left(), tolerance), side(from.top(), place.top(), tolerance)};
}

int placesBetween(const QRectF& place, const QRectF& from) {
  // The gap between the facing edges: for cards 100 wide at 0 and 225, (225 - 100) / 100 = 1.25
  // rounds to 1.
  const qreal space =
      place.left() > from.left() ? place.left() - from.right() : from.left() - place.right();
  return qRound(space / from.width());
}

}  // namespace testsupport
