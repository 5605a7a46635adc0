// Le Jeu Valpernoise: starts the program on its main menu.

#include <malloc.h>
#include <QApplication>
#include <QtPlugin>
#include <filesystem>
#include <thread>

#include "app/DisplayPlatform.h"
#include "app/ExitWhenShown.h"
#include "app/GraphicalSession.h"
#include "app/Session.h"
#include "menus/GameSize.h"
#include "windows/Fonts.h"

// PNG pictures read without loading every image format plugin (PngReader.cpp).
Q_IMPORT_PLUGIN(PngReader)

int main(int argc, char* argv[]) {
  // The game's size sets Qt's scale factor, read when the application object is made; before any
  // thread starts, as it changes the environment.
  menus::applyGameSize();
  // The window thread keeps glibc's main allocation arena and the helper threads (the font
  // configuration, the pictures read ahead, Qt's own) share one more, rather than one each that
  // would keep its freed memory to itself.
  mallopt(M_ARENA_MAX, 2);
  // The font configuration is read while the application object connects to the display: it
  // takes as long, and neither needs the other. The fonts are first used after both.
  std::thread fonts(windows::useOpenTypeFonts);
  app::chooseDisplayPlatform();
  if (!app::graphicalSessionAnswers(argc, argv)) {
    fonts.join();
    return 1;
  }
  QApplication application(argc, argv);
  fonts.join();
  QApplication::setApplicationName(QStringLiteral("valpernoise"));
  app::prepareApplication();
  app::ExitWhenShown::installIfAsked();
  // Data files are looked up in the working directory, then beside the installed program.
  const std::filesystem::path programDirectory =
      QCoreApplication::applicationDirPath().toStdString();
  app::Session session({".", (programDirectory / VP_DATA_FROM_BIN).lexically_normal()});
  session.program().StartUp();
  return QApplication::exec();
}
