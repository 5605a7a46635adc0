#pragma once
// Where one card lies from another, on a game's screen or on a page, to compare the two.

#include <QPoint>
#include <QRectF>

namespace testsupport {

// Where `place` lies from `from`: x -1 on its left, 1 on its right, 0 in line with it; y -1
// above, 1 below, 0 in line. In line: their top left corners less than `tolerance` apart on
// that axis.
QPoint sideOf(const QRectF& place, const QRectF& from, qreal tolerance);

// How many card places lie between `from` and `place` on one row, in whole cards of `from`'s
// width: 0 for cards side by side.
int placesBetween(const QRectF& place, const QRectF& from);

}  // namespace testsupport
