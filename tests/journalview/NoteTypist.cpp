// Opens the journal window on the journal XDG_DATA_HOME points at, chooses its newest game and
// types WORDS into its note as keys; then prints "typed" on a line of its own and waits, its
// events going on, until it is killed.
//   journalview_note_typist WORDS

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <iostream>

#include "journal/JournalFile.h"
#include "journal/JournalStore.h"
#include "journalview/JournalWindow.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc < 2) return 1;
  journal::JournalStore store(journal::defaultJournalFile(), [](const engine::Problem& problem) {
    std::cerr << problem.subject << ": " << problem.detail << '\n';
    std::exit(2);
  });
  journalview::JournalWindow window(
      store, [](const std::string&) { return QPixmap(); },
      [](int card) { return std::to_string(card); });
  window.show();
  auto* note = window.findChild<QPlainTextEdit*>(QStringLiteral("note"));
  if (!note || !note->isEnabled()) return 3;
  QTest::keyClicks(note, QString::fromLocal8Bit(argv[1]));
  std::cout << "typed" << std::endl;
  return application.exec();
}
