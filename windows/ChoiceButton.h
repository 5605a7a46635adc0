#pragma once
// An option button of the program's own kind, so that screen readers get its own accessible
// interface (Accessibility.h), whose action clicks it as the mouse and the space bar do: Qt's
// toggles it, which checks it without running what choosing it does.

#include <QRadioButton>

#include "windows/Accessibility.h"

namespace windows {

class ChoiceButton : public QRadioButton {
  Q_OBJECT
 public:
  ChoiceButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    installAccessibleParts();
  }
};

}  // namespace windows
