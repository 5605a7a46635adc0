// The rank box of the complements: which answers it takes, what it says when it refuses one,
// and the real input dialog.

#include <QApplication>
#include <QInputDialog>
#include <QTimer>
#include <QtTest>

#include "ScriptedRankAsker.h"
#include "cross/CrossState.h"
#include "cross/RankAsker.h"
#include "windows/Fonts.h"

namespace {

const QString kPrompt = QStringLiteral("Entrez le rang de la lame à compléter (entre 1 et 5)");
// Each refusal text opens with its own line break because it is appended to the prompt already
// shown.
const QString kWrong = QStringLiteral("\r\n Valeur erronée.");
const QString kTaken = QStringLiteral("\r\n Déjà Pris.");

// The input dialog that is open, or nullptr.
QInputDialog* openInputDialog() {
  // Qt lists hidden top-level widgets too, so visibility is checked as well as the type.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QInputDialog*>(widget); dialog && dialog->isVisible()) {
      return dialog;
    }
  }
  return nullptr;
}

}  // namespace

class RankAskerTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs this slot with the next by the _data suffix and runs it first to fill the table;
  // renaming one without the other breaks the link.
  void asksUntilAFreeRank_data();
  void asksUntilAFreeRank();
  void dialogShowsPromptTitleAndDefault();
  void dialogCancelGivesEmptyText();
  void programEndingStopsTheQuestion();
};

void RankAskerTest::asksUntilAFreeRank_data() {
  // Each row below must stream its values in this column order and with these exact types, and
  // QFETCH finds them by these names.
  QTest::addColumn<QList<int>>("taken");
  QTest::addColumn<QStringList>("answers");
  QTest::addColumn<int>("rank");
  QTest::addColumn<QStringList>("prompts");
  QTest::addColumn<QString>("defaultAnswer");

  const QStringList onceWrong{kPrompt, kPrompt + kWrong};
  // Cancel, a null string, counts as a wrong value like any other: the box asks again, and only
  // the second answer gives the rank.
  QTest::newRow("Cancel") << QList<int>{} << QStringList{QString(), "1"} << 1 << onceWrong << "1";
  QTest::newRow("empty") << QList<int>{} << QStringList{"", "2"} << 2 << onceWrong << "1";
  QTest::newRow("0") << QList<int>{} << QStringList{"0", "3"} << 3 << onceWrong << "1";
  QTest::newRow("6") << QList<int>{} << QStringList{"6", "4"} << 4 << onceWrong << "1";
  QTest::newRow("-1") << QList<int>{} << QStringList{"-1", "5"} << 5 << onceWrong << "1";
  QTest::newRow("2.5") << QList<int>{} << QStringList{"2.5", "2"} << 2 << onceWrong << "1";
  QTest::newRow("3abc") << QList<int>{} << QStringList{"3abc"} << 3 << QStringList{kPrompt} << "1";
  QTest::newRow("blanks then 3") << QList<int>{} << QStringList{"  3"} << 3 << QStringList{kPrompt}
                                 << "1";
  QTest::newRow("2,5") << QList<int>{} << QStringList{"2,5"} << 2 << QStringList{kPrompt} << "1";
  // One complement is taken, so the default offered is 2, the count plus one.
  QTest::newRow("taken rank") << QList<int>{4} << QStringList{"4", "1"} << 1
                              << QStringList{kPrompt, kPrompt + kTaken} << "2";
  // Refusals add up: 7 is wrong, 2 is taken, 2.5 is wrong, and 5 is accepted at the fourth prompt,
  // which carries all three messages.
  QTest::newRow("refusals pile up in order")
      << QList<int>{2} << QStringList{"7", "2", "2.5", "5"} << 5
      << QStringList{kPrompt, kPrompt + kWrong, kPrompt + kWrong + kTaken,
                     kPrompt + kWrong + kTaken + kWrong}
      << "2";
  // Three ranks are taken, so 4 is offered although rank 4 is itself taken.
  QTest::newRow("default follows the count, not the ranks")
      << QList<int>{5, 1, 4} << QStringList{"2"} << 2 << QStringList{kPrompt} << "4";
}

void RankAskerTest::asksUntilAFreeRank() {
  QFETCH(QList<int>, taken);
  QFETCH(QStringList, answers);
  QFETCH(int, rank);
  QFETCH(QStringList, prompts);
  QFETCH(QString, defaultAnswer);

  cross::CrossState state;
  for (int r : taken) state.ComplementTaken[r] = 1;
  // The flags and the count are separate fields, so both are set: the flags decide refusals, the
  // count the default.
  state.ComplementCount = static_cast<int>(taken.size());
  ScriptedRankAsker asker(answers);

  QCOMPARE(cross::askFreeRank(asker, state), std::optional<int>(rank));
  // Past its script the asker names ranks by itself, so a rank could still come back after too
  // many questions; this catches that.
  QVERIFY(!asker.overrun);
  QCOMPARE(asker.prompts, prompts);
  for (const QString& title : asker.titles)
    QCOMPARE(title, QStringLiteral("Lames complémentaires"));
  // The default stays the same through every refusal, since asking does not change the count.
  for (const QString& offered : asker.defaults) QCOMPARE(offered, defaultAnswer);
}

void RankAskerTest::dialogShowsPromptTitleAndDefault() {
  QString label, title, preset;
  QFont font;
  bool modal = false;
  // Queued before ask(), which blocks until the dialog closes; the timer fires inside the dialog's
  // own event loop. Values are only recorded here and compared afterwards, because a failing
  // QCOMPARE would merely leave the lambda.
  QTimer::singleShot(0, [&] {
    QInputDialog* dialog = openInputDialog();
    if (!dialog) return;
    label = dialog->labelText();
    title = dialog->windowTitle();
    preset = dialog->textValue();
    font = dialog->font();
    modal = QApplication::activeModalWidget() == dialog;
    dialog->setTextValue(QStringLiteral("4"));
    dialog->accept();
  });

  cross::DialogRankAsker asker(nullptr);
  const auto answer = asker.ask(kPrompt + kWrong, QStringLiteral("Lames complémentaires"), "3");

  QCOMPARE(answer, std::optional<QString>(QStringLiteral("4")));
  // The prompt went in with "\r\n", but the label holds a bare "\n": the dialog version drops the
  // carriage return.
  QCOMPARE(label, kPrompt + QStringLiteral("\n Valeur erronée."));
  QCOMPARE(title, QStringLiteral("Lames complémentaires"));
  QCOMPARE(preset, QStringLiteral("3"));
  QCOMPARE(font, windows::defaultFont());
  QVERIFY(modal);
}

void RankAskerTest::dialogCancelGivesEmptyText() {
  QTimer::singleShot(0, [] {
    if (QInputDialog* dialog = openInputDialog()) dialog->reject();
  });

  cross::DialogRankAsker asker(nullptr);
  // Cancel must give an optional that holds a string, not nullopt, which askFreeRank takes as the
  // end of the program. QString equality does not tell null from empty.
  QCOMPARE(asker.ask(kPrompt, QStringLiteral("Lames complémentaires"), "1"),
           std::optional<QString>(QString()));
}

// The program ends while the box asks (a logout): the question stops there instead of asking
// again and again. The real box left by the ending is tried in app.EndingSignals, whose program
// really ends.
void RankAskerTest::programEndingStopsTheQuestion() {
  cross::CrossState state;
  ScriptedRankAsker asker(QStringList{"9"});
  // Without this the asker would answer the second prompt with (2 - 1) % 5 + 1 = 2, a free rank,
  // and the question would end normally.
  asker.endsAfterScript = true;
  QCOMPARE(cross::askFreeRank(asker, state), std::nullopt);
  // The 9 is refused and asked about once more; the unanswered second prompt must be the last.
  QCOMPARE(asker.prompts, (QStringList{kPrompt, kPrompt + kWrong}));
}

QTEST_MAIN(RankAskerTest)
#include "RankAskerTest.moc"
