#pragma once
// The controls of the window designs: each named as its design names it (`Command1`, `Label2`,
// `Option1(3)`), with its caption, placed and sized in twips within its container, in its
// colours.

#include <QColor>
#include <QString>
#include <optional>
#include <string_view>

#include "windows/DisplayText.h"

class QWidget;

namespace windows {

// A control's place and size in twips, relative to its container.
struct TwipsPlace {
  int left, top, width, height;
};

// The colours a design gives a control; those not given stay the style's.
struct DesignColours {
  std::optional<QColor> text = std::nullopt;
  std::optional<QColor> background = std::nullopt;
};

// Names, places and colours `control` as its design does.
void applyDesign(QWidget* control, const QString& name, const TwipsPlace& place,
                 const DesignColours& colours = {});

// A button, label, option button, frame or text box of `parent` with its design caption, name,
// place and colours.
template <class Control>
Control* designControl(QWidget* parent, const QString& name, std::string_view caption,
                       const TwipsPlace& place, const DesignColours& colours = {}) {
  auto* control = new Control(toQString(caption), parent);
  applyDesign(control, name, place, colours);
  return control;
}

}  // namespace windows
