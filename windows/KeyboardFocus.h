#pragma once
// The ways the keyboard goes through a window's controls.

#include <QAbstractButton>
#include <QWidget>
#include <span>

namespace windows {

// Tab goes through `controls` in this order, after whatever comes before the first of them.
void chainFocus(std::span<QWidget* const> controls);

// The arrow keys move the focus within the option buttons `options`, round in their order,
// without choosing any: only a click or the space bar chooses. (Qt's own arrow keys click the next
// button of an exclusive group when the one they leave is checked.)
void arrowsMoveFocusOnly(const QList<QAbstractButton*>& options);

}  // namespace windows
