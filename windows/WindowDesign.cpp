/*
 * Recolours single controls by changing chosen roles in a copy of the widget's palette and setting
 * the copy back, so the roles not named keep their colours.
 */
#include "windows/WindowDesign.h"

#include <QPalette>

namespace windows {

namespace {

void setRoles(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles,
              const QColor& colour) {
  QPalette palette = widget->palette();
  for (const QPalette::ColorRole role : roles) palette.setColor(role, colour);
  widget->setPalette(palette);
}

}  // namespace

void setBackground(QWidget* widget, const QColor& colour) {
  // Buttons fill with their Button colour, the other controls with Window.
  setRoles(widget, {QPalette::Window, widget->backgroundRole()}, colour);
  // A plain child widget does not paint its own background by default, so the palette colour alone
  // would not show.
  widget->setAutoFillBackground(true);
}

void setTextBoxBackground(QWidget* widget, const QColor& colour) {
  setRoles(widget, {QPalette::Base}, colour);
}

void setTextColour(QWidget* widget, const QColor& colour) {
  // Labels, text areas and buttons draw their text with different roles, so setting all three
  // serves each kind.
  setRoles(widget, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, colour);
}

}  // namespace windows
