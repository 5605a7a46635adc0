#pragma once
// How the program's windows and controls show themselves to screen readers (through
// QAccessible, on Linux AT-SPI): the top-level windows as windows or dialogs with their captions,
// the card pictures as pictures named by what they show that can be pressed, and the option
// buttons as choices whose accessible action does what a click does.

class QWidget;

namespace windows {

// Installs the program's accessible interfaces. Runs by itself when the application object is
// made; calling it again does nothing.
void installAccessibleParts();

// Makes the top-level window `window` known to screen readers as a dialog rather than a window.
// Call it in the window's constructor, before anything asks for its accessible interface.
void exposeAsDialog(QWidget* window);

// Makes the top-level window `window`, made from QWidget through a base of the program's own (the
// spread screens'), known to screen readers as a window, as those made straight from QWidget are.
// Call it in the base's constructor.
void exposeAsWindow(QWidget* window);

}  // namespace windows
