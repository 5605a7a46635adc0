// Qt's own dialogs that the game opens speak French once the program has installed Qt's French
// translations, whatever the language of the session (the test runs in an English one).

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/FrenchTranslations.h"
#include "cross/RankAsker.h"

namespace {

using Opening = std::function<void()>;

// The captions of the buttons of the modal dialog that `open` runs, mnemonics left out; the
// dialog is put away as soon as it shows.
QStringList buttonCaptions(const Opening& open) {
  QStringList captions;
  QTimer::singleShot(0, [&captions] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
      if (button->isVisible() && !button->text().isEmpty()) {
        captions << button->text().remove(QLatin1Char('&'));
      }
    }
    dialog->close();
  });
  open();
  captions.sort();
  return captions;
}

}  // namespace

class FrenchDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const QString file =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_fr.qm");
    if (!QFileInfo::exists(file)) {
      QSKIP(qPrintable(file + QStringLiteral(" is missing: install qt6-translations-l10n")));
    }
    QVERIFY(app::installFrenchTranslations());
  }

  void buttonsReadFrench_data() {
    QTest::addColumn<Opening>("open");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("rank box") << Opening([] {
      cross::DialogRankAsker(nullptr).ask(QStringLiteral("Rang ?"), QStringLiteral("Rang"),
                                          QStringLiteral("1"));
    }) << QStringList{"Annuler", "OK"};
    QTest::newRow("question box") << Opening([] {
      QMessageBox::question(nullptr, QStringLiteral("Journal"), QStringLiteral("Effacer ?"));
    }) << QStringList{"Non", "Oui"};
    QTest::newRow("warning box") << Opening([] {
      QMessageBox::warning(nullptr, QStringLiteral("Jeu"), QStringLiteral("Fichier absent."),
                           QMessageBox::Ok | QMessageBox::Cancel);
    }) << QStringList{"Annuler", "OK"};
  }
  void buttonsReadFrench() {
    QFETCH(Opening, open);
    QFETCH(QStringList, captions);
    QCOMPARE(buttonCaptions(open), captions);
  }

  // The file dialog of Qt's own (the one a desktop without its own dialogs gets): its buttons
  // and the labels of its fields.
  void fileDialogReadsFrench() {
    QFileDialog dialog(nullptr, QStringLiteral("Enregistrer le tirage"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList captions = buttonCaptions([&dialog] { dialog.exec(); });
    QVERIFY2(captions.contains(QStringLiteral("Enregistrer")), qPrintable(captions.join('|')));
    QVERIFY2(captions.contains(QStringLiteral("Annuler")), qPrintable(captions.join('|')));
    QCOMPARE(dialog.labelText(QFileDialog::FileName).remove(QLatin1Char('&')),
             QStringLiteral("Nom de fichier :"));
  }
};

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  FrenchDialogsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "FrenchDialogsTest.moc"
