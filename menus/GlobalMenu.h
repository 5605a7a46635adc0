#pragma once
// Whether the desktop shows the programs' menus in a bar of its own: a global menu service
// (com.canonical.AppMenu.Registrar) on the session bus, followed while the game runs. Qt's own
// theme looks for the service once, when the first menu bar is made, and keeps that answer for
// the run; the game asks it from here instead and moves its bars into the windows or out of them
// when the service comes or goes.

#include <QObject>

namespace menus {

class GlobalMenu : public QObject {
  Q_OBJECT
 public:
  // The service as it is now, asked once; on a display without a session bus, none.
  static GlobalMenu& shared();

  bool available() const { return available_; }

 signals:
  void availabilityChanged(bool available);

 private:
  explicit GlobalMenu(QObject* parent);
  void follow();
  void setAvailable(bool available);

  bool available_ = false;
};

}  // namespace menus
