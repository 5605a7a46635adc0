// The smallest Qt Widgets program that shows one window: the yardstick of the start-up
// benchmark, measured the same way as the game.

#include <QApplication>
#include <QWidget>

#include "app/ExitWhenShown.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  app::ExitWhenShown::installIfAsked();
  QWidget window;
  window.show();
  return QApplication::exec();
}
