#pragma once
// The design fonts and their stand-ins. "ZurichCalligraphic" and "Bard" are not free: a
// calligraphic chancery face and a decorative title face from Debian stand in for them. Each
// design font is made with the first of its family's substitutes that is installed, or with the
// design family when none is, so that the program still runs without them.

#include <QFont>

namespace windows {

// Makes the system's font configuration leave out Type 1 files, which are slow to open, so that
// the OpenType files of the same faces are used; call before the application object exists,
// which reads the fonts.
void useOpenTypeFonts();
// Registers the substitutes; call once after the application object exists.
void installFontSubstitutes();

QFont zurichCalligraphic(double pointSize, bool italic);
QFont bard(double pointSize, bool bold);
QFont msSansSerif(double pointSize, bool bold, bool italic);
// The font of every control whose design names no font of its own: MS Sans Serif 8.25. Each
// window sets it on itself, so that its controls inherit it.
QFont defaultFont();

}  // namespace windows
