#include "windows/TextSize.h"

#include <QAbstractScrollArea>
#include <QShortcut>
#include <QWheelEvent>
#include <algorithm>

#include "journal/SettingsFile.h"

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
    return true;
  }
};

// A shortcut for the keys `keys` anywhere in the window of `box`.
void addKeys(QAbstractScrollArea* box, QList<QKeySequence> keys, int stepChange) {
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  auto* shortcut = new QShortcut(box);
  shortcut->setKeys(keys);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, box, [stepChange] {
    TextSize& size = TextSize::shared();
    size.setStep(stepChange == 0 ? 0 : size.step() + stepChange);
  });
}

}  // namespace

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

double TextSize::pointSize(double designPoints, int step) {
  return designPoints + kPointsPerStep * step;
}

void followTextSize(QAbstractScrollArea* box) {
  const QFont design = box->font();
  const auto apply = [box, design](int step) {
    QFont font = design;
    font.setPointSizeF(TextSize::pointSize(design.pointSizeF(), step));
    box->setFont(font);
  };
  apply(TextSize::shared().step());
  QObject::connect(&TextSize::shared(), &TextSize::changed, box, apply);

  box->viewport()->installEventFilter(new WheelSteps(box));
  // The platform's zoom keys too, and Ctrl+= for the keyboards where "+" needs Shift.
  addKeys(box,
          QKeySequence::keyBindings(QKeySequence::ZoomIn)
              << QKeySequence(QStringLiteral("Ctrl++")) << QKeySequence(QStringLiteral("Ctrl+=")),
          1);
  addKeys(box,
          QKeySequence::keyBindings(QKeySequence::ZoomOut)
              << QKeySequence(QStringLiteral("Ctrl+-")),
          -1);
  addKeys(box, {QKeySequence(QStringLiteral("Ctrl+0"))}, 0);
}

}  // namespace windows
