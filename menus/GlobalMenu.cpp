#include "menus/GlobalMenu.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

namespace menus {

namespace {

const QString kRegistrar = QStringLiteral("com.canonical.AppMenu.Registrar");

// Only an X11 or Wayland desktop shows a global menu; the offscreen and minimal platforms of
// the tests and benchmarks have none, and do not ask the bus.
bool onDesktop() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

}  // namespace

GlobalMenu& GlobalMenu::shared() {
  static QPointer<GlobalMenu> menu;
  if (!menu) menu = new GlobalMenu(QCoreApplication::instance());
  return *menu;
}

GlobalMenu::GlobalMenu(QObject* parent) : QObject(parent) {
  // The bars are put into the global menu by the game alone (QMenuBar::setNativeMenuBar).
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, true);
  if (!onDesktop()) return;
  const QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface()) return;
  available_ = bus.interface()->isServiceRegistered(kRegistrar);
  // Watched once the first window is up, so that start-up does not wait for it.
  QTimer::singleShot(0, this, &GlobalMenu::follow);
}

void GlobalMenu::follow() {
  auto* watcher = new QDBusServiceWatcher(kRegistrar, QDBusConnection::sessionBus(),
                                          QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
          [this](const QString&, const QString&, const QString& owner) {
            setAvailable(!owner.isEmpty());
          });
  // The service may have come or gone before the watch began.
  const QDBusConnection bus = QDBusConnection::sessionBus();
  if (bus.interface()) setAvailable(bus.interface()->isServiceRegistered(kRegistrar));
}

void GlobalMenu::setAvailable(bool available) {
  if (available == available_) return;
  available_ = available;
  emit availabilityChanged(available_);
}

}  // namespace menus
