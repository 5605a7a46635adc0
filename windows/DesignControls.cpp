/*
 * Gives a control its design name, its place in twips and its colours; a colour left unset is
 * skipped, so the control keeps its own.
 */
#include "windows/DesignControls.h"

#include <QWidget>

#include "windows/Twips.h"
#include "windows/WindowDesign.h"

namespace windows {

void applyDesign(QWidget* control, const QString& name, const TwipsPlace& place,
                 const DesignColours& colours) {
  control->setObjectName(name);
  placeTwips(control, place.left, place.top, place.width, place.height);
  if (colours.text) setTextColour(control, *colours.text);
  if (colours.background) setBackground(control, *colours.background);
}

}  // namespace windows
