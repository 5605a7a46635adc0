// Le Jeu Valpernoise: starts the program on its main menu.

#include <QApplication>
#include <QtPlugin>
#include <filesystem>

#include "app/DisplayPlatform.h"
#include "app/EndingSignals.h"
#include "app/ExitWhenShown.h"
#include "app/FrenchTranslations.h"
#include "app/ProblemNotices.h"
#include "app/Program.h"
#include "engine/Lancement.h"
#include "journal/JournalFile.h"
#include "journal/JournalStore.h"
#include "windows/FocusOutline.h"
#include "windows/Fonts.h"

// PNG pictures read without loading every image format plugin (PngReader.cpp).
Q_IMPORT_PLUGIN(PngReader)

int main(int argc, char* argv[]) {
  windows::useOpenTypeFonts();
  app::chooseDisplayPlatform();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("valpernoise"));
  windows::installFontSubstitutes();
  app::installFrenchTranslations();
  windows::outlineKeyboardFocus();
  // The game windows have no taskbar button and the menu closes while a game is open: only
  // "Fin de Tirage" ends the program.
  QApplication::setQuitOnLastWindowClosed(false);
  // Made before the engine and ended after it, so that a signal while the engine removes its
  // reading directory cannot cut that short.
  app::EndingSignals endingSignals;

  app::ProblemNotices notices;
  engine::Lancement lancement;
  // Data files are looked up in the working directory, then beside the installed program.
  const std::filesystem::path programDirectory =
      QCoreApplication::applicationDirPath().toStdString();
  lancement.SetDataDirectories({".", (programDirectory / VP_DATA_FROM_BIN).lexically_normal()});
  lancement.SetProblemListener(
      [&notices](const engine::Problem& problem) { notices.report(problem); });
  // The games played are kept in the player's data folder; a fault is told once and the games go
  // on without it.
  journal::JournalStore journal(
      journal::defaultJournalFile(),
      [&lancement](const engine::Problem& problem) { lancement.Report(problem); });
  lancement.SetJournal(&journal);

  app::ExitWhenShown::installIfAsked();
  app::Program program(lancement);
  program.windows().setJournalStore(&journal);
  // A logout, a closed terminal or Ctrl+C ends the program as "Fin de Tirage" does.
  endingSignals.onArrival([&program] { program.endProgram(); });
  program.StartUp();
  return QApplication::exec();
}
