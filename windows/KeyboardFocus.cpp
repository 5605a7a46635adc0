/*
 * Sets the Tab order of a row of controls, and replaces the arrow keys' usual effect on option
 * buttons by a plain move of the focus. The second works through one event filter shared by the
 * buttons of a group, which sees their key presses before they do.
 */
#include "windows/KeyboardFocus.h"

#include <QKeyEvent>
#include <algorithm>
#include <vector>

namespace windows {

namespace {

class ArrowsMoveFocus : public QObject {
 public:
  ArrowsMoveFocus(const QList<QAbstractButton*>& options, QObject* parent)
      : QObject(parent), options_(options.begin(), options.end()) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    int direction = 0;
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Up:
      case Qt::Key_Left:
        direction = -1;
        break;
      case Qt::Key_Down:
      case Qt::Key_Right:
        direction = 1;
        break;
      default:
        return false;
    }
    const auto from = std::find(options_.begin(), options_.end(), watched);
    if (from == options_.end()) return false;
    const int count = static_cast<int>(options_.size());
    const int index = static_cast<int>(from - options_.begin());
    // The next option that can take the focus; none moves it when the others are disabled.
    for (int step = 1; step < count; ++step) {
      // The added count keeps the remainder from being negative: going up from index 0 of 4, -1 %
      // 4 is -1, plus 4 is 3, the last option.
      QAbstractButton* option = options_[((index + direction * step) % count + count) % count];
      if (option->isEnabled() && option->isVisible()) {
        option->setFocus(direction < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        break;
      }
    }
    // The key is consumed even when no other option can take the focus; passed on, it would reach
    // the button's own arrow handling, which may click.
    return true;
  }

 private:
  std::vector<QAbstractButton*> options_;
};

}  // namespace

void chainFocus(std::span<QWidget* const> controls) {
  // Starting at 1 makes an empty or single-control span do nothing.
  for (std::size_t i = 1; i < controls.size(); ++i) {
    QWidget::setTabOrder(controls[i - 1], controls[i]);
  }
}

void arrowsMoveFocusOnly(const QList<QAbstractButton*>& options) {
  if (options.empty()) return;
  // The first option owns the filter, which keeps plain pointers to them all, so the buttons of a
  // group must be destroyed together.
  auto* filter = new ArrowsMoveFocus(options, options.front());
  for (QAbstractButton* option : options) option->installEventFilter(filter);
}

}  // namespace windows
