#pragma once
// What the window designs share: kinds of title bar, and the colours of a control.

#include <QColor>
#include <QWidget>

namespace windows {

// A window with a title bar and no button on it (no close box, no system menu) and no taskbar
// button: on X11 a tool window is left out of the taskbar.
inline constexpr Qt::WindowFlags kNoControlBox =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
// The same with a close box.
inline constexpr Qt::WindowFlags kCloseBoxOnly = kNoControlBox | Qt::WindowCloseButtonHint;
// A window with a taskbar button and no button on its title bar.
inline constexpr Qt::WindowFlags kTaskbarNoControlBox =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Fills a window, label, frame or option button with `colour`.
void setBackground(QWidget* widget, const QColor& colour);
// The colour of a text box's writing area.
void setTextBoxBackground(QWidget* widget, const QColor& colour);
// The colour of a control's text or caption.
void setTextColour(QWidget* widget, const QColor& colour);

}  // namespace windows
