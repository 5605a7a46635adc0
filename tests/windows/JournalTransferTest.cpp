// What the player is told of a journal's import, for each outcome: the games and notes it added,
// in French agreement, or why the file was refused.

#include <QTest>

#include "windows/JournalTransfer.h"

// Checks the French sentence that windows::importReport makes of an import's outcome. The outcomes
// are built by hand, so no journal is imported here. importReport_data fills a table with an
// outcome and the sentence expected for it, and QTest then calls importReport once for each row.
// The declaration below lets ImportOutcome travel through that table, whose cells are held as Qt
// meta types.
Q_DECLARE_METATYPE(journal::ImportOutcome)

class JournalTransferTest : public QObject {
  Q_OBJECT

 private slots:
  void importReport_data();
  void importReport();
};

void JournalTransferTest::importReport_data() {
  using journal::ImportRefusal;
  QTest::addColumn<journal::ImportOutcome>("outcome");
  QTest::addColumn<QString>("told");
  // The braces follow the order of the fields: games first, then notes. So added(2, 1) must be
  // told as "2 tirages" and "1 note".
  const auto added = [](int games, int notes) {
    return journal::ImportOutcome{ImportRefusal::None, false, {games, notes}};
  };
  const auto refused = [](ImportRefusal why) { return journal::ImportOutcome{why, false, {}}; };
  QTest::newRow("one game") << added(1, 0) << "1 tirage ajouté au journal.";
  QTest::newRow("games") << added(3, 0) << "3 tirages ajoutés au journal.";
  QTest::newRow("games and a note")
      << added(2, 1) << "2 tirages ajoutés au journal. 1 note ajoutée à des tirages déjà gardés.";
  QTest::newRow("notes only") << added(0, 2)
                              << "Aucun tirage ajouté. 2 notes ajoutées à des tirages déjà gardés.";
  // Nothing added is no refusal: the reason stays None and both counts are 0, yet the player gets
  // a sentence of its own.
  QTest::newRow("nothing new")
      << added(0, 0)
      << "« copie.sqlite » n'apporte aucun tirage nouveau : le journal les a déjà "
         "tous.";
  QTest::newRow("not a regular file")
      << refused(ImportRefusal::NotRegular)
      << "« copie.sqlite » n'est pas un fichier ordinaire : rien n'est importé.";
  QTest::newRow("unreadable") << refused(ImportRefusal::Unreadable)
                              << "« copie.sqlite » ne peut pas être lu : rien n'est importé.";
  QTest::newRow("damaged") << refused(ImportRefusal::Damaged)
                           << "« copie.sqlite » est endommagé : rien n'est importé, le journal "
                              "reste tel qu'il était.";
  QTest::newRow("another kind")
      << refused(ImportRefusal::OtherKind)
      << "« copie.sqlite » n'est pas un journal des tirages du Jeu Valpernoise : rien n'est "
         "importé.";
  QTest::newRow("later version")
      << refused(ImportRefusal::Newer)
      << "« copie.sqlite » vient d'une version plus récente du jeu : il ne peut pas être importé.";
  // Written out in full because both helpers leave the flag false. The reason is None here, so the
  // flag alone must bring up this message.
  QTest::newRow("journal not writable")
      << journal::ImportOutcome{ImportRefusal::None, true, {}}
      << "Le journal des tirages ne peut pas être écrit : rien n'est importé.";
}

void JournalTransferTest::importReport() {
  QFETCH(journal::ImportOutcome, outcome);
  QFETCH(QString, told);
  // The sentences expected name "copie.sqlite" alone, so the folders of the path must not show in
  // the report.
  QCOMPARE(windows::importReport(outcome, QStringLiteral("/un/dossier/copie.sqlite")), told);
}

QTEST_GUILESS_MAIN(JournalTransferTest)
#include "JournalTransferTest.moc"
