#include "app/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace app {

namespace {

// The window manager's frame around `window`: none before it is framed, none without a
// window manager.
QMargins frameMargins(const QWidget* window) {
  const QWindow* handle = window->windowHandle();
  return handle ? handle->frameMargins() : QMargins();
}

// `outer` moved, not resized, so as to lie inside `area` as far as its size allows; its top left
// corner stays inside.
QRect keptInside(QRect outer, const QRect& area) {
  outer.moveLeft(std::max(area.left(), std::min(outer.left(), area.right() - outer.width() + 1)));
  outer.moveTop(std::max(area.top(), std::min(outer.top(), area.bottom() - outer.height() + 1)));
  return outer;
}

// Watches one window's showings and frame, and places it.
class WindowPlacer : public QObject {
  Q_OBJECT
 public:
  WindowPlacer(QWidget* window, Placement placement)
      : QObject(window), window_(window), placement_(std::move(placement)) {
    window->installEventFilter(this);
    watchPlatformWindow();
  }

  void place() {
    frame_ = frameMargins(window_);
    // A maximized window lies where the window manager has maximized it.
    if (window_->isMaximized()) return;
    const QRect outer = keptInside(placement_(window_->size().grownBy(frame_)), workArea(window_));
    if (!frame_.isNull()) {
      window_->setGeometry(outer.marginsRemoved(frame_));
    } else if (outer != window_->geometry() || !window_->testAttribute(Qt::WA_Moved)) {
      // Not framed yet: the position marks the place as the program's own, and where the
      // window has no native window yet, the window manager puts the frame's corner there.
      window_->move(outer.topLeft());
      window_->resize(outer.size());
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        watchPlatformWindow();
        place();
        break;
      case QEvent::Expose:  // the first one comes once the window manager has framed the window
      case QEvent::Move:
      case QEvent::Resize:
        if (frameMargins(window_) != frame_) place();
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // The native window's events tell when it is on screen, framed.
  void watchPlatformWindow() {
    QWindow* handle = window_->windowHandle();
    if (handle && handle != watchedHandle_) {
      handle->installEventFilter(this);
      watchedHandle_ = handle;
    }
  }

  QWidget* window_;
  QWindow* watchedHandle_ = nullptr;
  Placement placement_;
  QMargins frame_;  // the frame that the last placement allowed for
};

}  // namespace

QRect workArea(const QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen->availableGeometry();
}

QRect outerFrame(const QWidget* window) {
  return window->geometry().marginsAdded(frameMargins(window));
}

void keepPlaced(QWidget* window, Placement placement) {
  delete window->findChild<WindowPlacer*>(QString(), Qt::FindDirectChildrenOnly);
  (new WindowPlacer(window, std::move(placement)))->place();
}

Placement centredInWorkArea(const QWidget* window) {
  return [window](const QSize& outerSize) {
    QRect outer(QPoint(), outerSize);
    outer.moveCenter(workArea(window).center());
    return outer;
  };
}

Placement atTopLeftOfWorkArea(const QWidget* window) {
  return [window](const QSize& outerSize) { return QRect(workArea(window).topLeft(), outerSize); };
}

Placement filling(const QRect& outer) {
  return [outer](const QSize&) { return outer; };
}

}  // namespace app

#include "WindowPlacement.moc"
