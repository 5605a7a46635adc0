#pragma once
// For start-up measurements: when the environment variable VALPERNOISE_EXIT_WHEN_SHOWN is set, a
// program prints "shown" and ends as soon as its first window has been exposed and painted. The
// start-up benchmark times a launch to that line. Header only, so that the benchmark's minimal
// Qt program measures the same way.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace app {

class ExitWhenShown : public QObject {
 public:
  // Watches the application's events when the variable is set.
  static void installIfAsked() {
    if (qEnvironmentVariableIsSet("VALPERNOISE_EXIT_WHEN_SHOWN")) {
      QCoreApplication::instance()->installEventFilter(new ExitWhenShown(qApp));
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto* window = qobject_cast<QWindow*>(watched);
    if (!done_ && event->type() == QEvent::Expose && window && window->isExposed()) {
      done_ = true;
      // Queued: the window paints itself while it handles this event.
      QTimer::singleShot(0, [] {
        std::puts("shown");
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return false;
  }

 private:
  using QObject::QObject;
  bool done_ = false;
};

}  // namespace app
