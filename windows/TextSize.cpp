/*
 * Holds one size step for the texts that follow it and turns it into font sizes. Ctrl+wheel ends
 * in setStep(), which clamps, stores and announces the step; the changed signal then resizes each
 * box that followTextSize() connected.
 */
#include "windows/TextSize.h"

#include <QAbstractScrollArea>
#include <QWheelEvent>
#include <algorithm>

#include "journal/SettingsFile.h"
#include "windows/GameActions.h"

namespace windows {

namespace {

const QString kStepKey = QStringLiteral("text/sizeStep");
constexpr double kPointsPerStep = 2.0;

// Ctrl+wheel over a text: one step per notch, up to enlarge.
class WheelSteps : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    const int delta = wheel->angleDelta().y();
    if (!(wheel->modifiers() & Qt::ControlModifier) || delta == 0) return false;
    TextSize& size = TextSize::shared();
    size.setStep(size.step() + (delta > 0 ? 1 : -1));
    // Consumes the event, so that the text does not scroll as well. Only the sign of delta counts:
    // 120 and 240 both give one step.
    return true;
  }
};

}  // namespace

// A stored step out of range is brought back into it: 40 becomes 16.
TextSize::TextSize()
    : step_(std::clamp(journal::SettingsFile().integer(kStepKey, 0), kSmallest, kLargest)) {}

TextSize& TextSize::shared() {
  static TextSize size;
  return size;
}

void TextSize::setStep(int step) {
  step = std::clamp(step, kSmallest, kLargest);
  if (step == step_) return;
  step_ = step;
  journal::SettingsFile().setInteger(kStepKey, step_);
  emit changed(step_);
}

// A 12-point text gets 10 points at step -1 and 18 at step 3.
double TextSize::pointSize(double designPoints, int step) {
  return designPoints + kPointsPerStep * step;
}

void followTextSize(QAbstractScrollArea* box) {
  const QFont design = box->font();
  // Starts from the captured design font each time, so that steps do not add up.
  const auto apply = [box, design](int step) {
    QFont font = design;
    font.setPointSizeF(TextSize::pointSize(design.pointSizeF(), step));
    box->setFont(font);
  };
  apply(TextSize::shared().step());
  QObject::connect(&TextSize::shared(), &TextSize::changed, box, apply);

  // Wheel events reach a scroll area through its viewport; `box` owns the filter.
  box->viewport()->installEventFilter(new WheelSteps(box));
  // The keys are the game's own (GameActions.h), offered in the window of the text.
  const GameActions& actions = GameActions::shared();
  box->window()->addActions({actions.largerText(), actions.smallerText(), actions.normalText()});
}

}  // namespace windows
