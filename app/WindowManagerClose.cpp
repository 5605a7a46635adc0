#include "app/WindowManagerClose.h"

#include <QCloseEvent>
#include <QWidget>
#include <utility>

namespace app {

namespace {

class WayOutOnClose : public QObject {
 public:
  WayOutOnClose(QWidget* window, std::function<void()> wayOut)
      : QObject(window), window_(window), wayOut_(std::move(wayOut)) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The program's own closes come from its code; the window manager's come as spontaneous
    // events from the window system.
    if (watched != window_ || event->type() != QEvent::Close || !event->spontaneous()) {
      return false;
    }
    event->ignore();
    // The way out closes the window, which it cannot do while the window handles its close.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (window_->isVisible()) wayOut_();
        },
        Qt::QueuedConnection);
    return true;
  }

 private:
  QWidget* window_;
  std::function<void()> wayOut_;
};

}  // namespace

void leaveOnWindowManagerClose(QWidget* window, std::function<void()> wayOut) {
  new WayOutOnClose(window, std::move(wayOut));
}

}  // namespace app
