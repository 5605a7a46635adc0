// Every game played from the keyboard alone, and what a screen reader learns of the card
// pictures, through QAccessible: the menu, the viewer, the Cross with its rank box, the Question
// setup and spread.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "RunningProgram.h"
#include "app/frmIntro.h"
#include "viewer/frmdefil.h"
#include "windows/PictureBox.h"
#include "windows/SharedWindows.h"

namespace {

using testsupport::processDeferredDeletes;

// Every card named in its section 0, as the shipped base names them: "Carte 05 — …".
std::vector<testsupport::Paragraph> namedCards() {
  std::vector<testsupport::Paragraph> paragraphs;
  for (int card = 1; card <= engine::kCardCount; ++card) {
    const std::string number = (card < 10 ? "0" : "") + std::to_string(card);
    paragraphs.push_back({"1" + number + "00000000", {"Carte " + number + " — mots clés."}});
    paragraphs.push_back({"1" + number + "01000000", {"Sens " + number}});
  }
  return paragraphs;
}

QString nameOf(QObject* object) {
  return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QString focusName() {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString();
}

// Presses `key` where the keyboard focus is, as the keyboard does.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QWidget* focus = QApplication::focusWidget();
  QVERIFY2(focus, "nothing has the keyboard focus");
  QTest::keyClick(focus, key, modifiers);
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

  std::unique_ptr<apptest::RunningProgram> run_;

  QWidget* screen() { return run_->program->gameScreen(); }
  template <typename T = QWidget>
  T* control(const QString& name) {
    return screen() ? screen()->findChild<T*>(name) : nullptr;
  }

  // Makes the window of `widget` the active one.
  bool activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
  }

  // Tab until the control named `name` has the focus; false when Tab never reaches it.
  bool tabTo(const QString& name) {
    for (int i = 0; i < 40; ++i) {
      if (focusName() == name) return true;
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return false;
  }

  // The option button `name` ("Option1(2)"): Tab stops once on a group of option buttons, the
  // arrows move within it without choosing.
  bool reachOption(const QString& name) {
    const QString group = name.left(name.indexOf(QLatin1Char('(')) + 1);
    for (int i = 0; i < 40 && !focusName().startsWith(group); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) {
      for (int i = 0; i < 10 && focusName() != name; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key);
      }
    }
    return focusName() == name;
  }

  // From the menu, to the choice `index` by Tab and the arrows, chosen with the space bar.
  void chooseByKeyboard(int index) {
    app::frmIntro* menu = run_->program->menu();
    QVERIFY(menu && activate(menu));
    QVERIFY(tabTo(QStringLiteral("Option1(0)")));
    for (int i = 0; i < index; ++i) press(Qt::Key_Down);
    QCOMPARE(focusName(), QStringLiteral("Option1(%1)").arg(index));
    press(Qt::Key_Space);
    processDeferredDeletes();
  }

  void openCross(int draws) {
    chooseByKeyboard(3);
    QVERIFY(screen() && activate(screen()));
    QCOMPARE(focusName(), QStringLiteral("Command1"));  // "Tirage", first
    for (int n = 0; n < draws; ++n) press(Qt::Key_Space);
  }

  // "Masculin", "La Santé", "Marié" answered from the keyboard, validated with Enter.
  void openQuestions() {
    chooseByKeyboard(4);
    QWidget* setup = apptest::visibleWindow(QStringLiteral("frmTypQ"));
    QVERIFY(setup && activate(setup));
    for (const char* option : {"Option2(0)", "Option1(2)", "Option3(1)"}) {
      QVERIFY2(reachOption(QString::fromLatin1(option)), option);
      QVERIFY(!static_cast<QAbstractButton*>(QApplication::focusWidget())->isChecked());
      press(Qt::Key_Space);
    }
    QCOMPARE(focusName(), QStringLiteral("Text1"));
    press(Qt::Key_Return);
    processDeferredDeletes();
    QVERIFY(screen() && screen()->isVisible());
    QVERIFY(!apptest::visibleWindow(QStringLiteral("frmTypQ")));
    QVERIFY(activate(screen()));
    QCOMPARE(focusName(), QStringLiteral("Command1"));  // "Tirage", first
  }

  // The screen named `game` (Croix or Questions) in the state `state`.
  void openScreen(const QString& game, const QString& state) {
    if (game == QLatin1String("Croix")) {
      openCross(state == QLatin1String("complete") ? 5 : 0);
    } else {
      openQuestions();
      if (state == QLatin1String("drawn"))
        control<QPushButton>(QStringLiteral("Command1"))->click();
    }
  }

 private slots:
  void init() {
    run_ = std::make_unique<apptest::RunningProgram>(namedCards());
    run_->program->StartUp();
  }

  void cleanup() { run_.reset(); }

  // Moving through the menu's choices chooses none, even from a chosen one.
  void menuArrowsNeverChoose_data() {
    QTest::addColumn<bool>("introductionChosen");
    QTest::newRow("nothing chosen") << false;
    QTest::newRow("Introduction chosen") << true;
  }
  void menuArrowsNeverChoose() {
    QFETCH(bool, introductionChosen);
    app::frmIntro* menu = run_->program->menu();
    QVERIFY(activate(menu));
    QVERIFY(tabTo(QStringLiteral("Option1(0)")));
    if (introductionChosen) {
      press(Qt::Key_Space);
      QVERIFY(menu->textWindow());
      QVERIFY(activate(menu));
    }
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left,
                              Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}) {
      press(key);
      QCOMPARE(run_->program->gameScreen(), nullptr);
      QCOMPARE(run_->program->menu(), menu);
      for (int i = 1; i < app::frmIntro::kChoiceCount; ++i) QVERIFY(!menu->Option1(i)->isChecked());
    }
    QCOMPARE(focusName(), QStringLiteral("Option1(0)"));
    QCOMPARE(menu->Option1(0)->isChecked(), introductionChosen);
    press(Qt::Key_Up);
    QCOMPARE(focusName(), QStringLiteral("Option1(5)"));
    QVERIFY(run_->program->menu());
  }

  // Tab goes through the buttons, then the cards in the order of the spread, then round.
  void focusOrder_data() {
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("order");
    const auto images = [](std::initializer_list<int> numbers) {
      QStringList names;
      for (int k : numbers) names << QStringLiteral("Image%1").arg(k);
      return names;
    };
    QTest::newRow("Cross drawing")
        << "Croix"
        << "opening" << (QStringList{"Command1"} << images({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QTest::newRow("Cross complete") << "Croix"
                                    << "complete"
                                    << (QStringList{"Command2", "Command3", "Command4"}
                                        << images({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QTest::newRow("Questions opening")
        << "Questions"
        << "opening"
        << (QStringList{"Command1", "Command2", "Command3", "Command4"} << images({1, 2, 3, 16}));
    QTest::newRow("Questions drawn") << "Questions"
                                     << "drawn"
                                     << (QStringList{"Command1", "Command2", "Command3", "Command4"}
                                         << images({1, 2, 3, 4, 5, 6, 7, 8, 16}));
  }
  void focusOrder() {
    QFETCH(QString, game);
    QFETCH(QString, state);
    QFETCH(QStringList, order);
    openScreen(game, state);
    QVERIFY(activate(screen()));
    control(order.first())->setFocus();
    QStringList seen{focusName()};
    for (qsizetype i = 1; i <= order.size(); ++i) {
      press(Qt::Key_Tab);
      seen << focusName();
    }
    QCOMPARE(seen, QStringList(order) << order.first());
    press(Qt::Key_Backtab);
    QCOMPARE(focusName(), order.last());
  }

  // A picture names its card only once it is face up; its description says where it lies.
  void picturesTellOnlyWhatIsShown_data() {
    QTest::addColumn<int>("draws");
    for (int draws : {0, 1, 3, 5}) QTest::addRow("%d cards drawn", draws) << draws;
  }
  void picturesTellOnlyWhatIsShown() {
    QFETCH(int, draws);
    openCross(draws);
    for (int k = 1; k <= 10; ++k) {
      auto* image = control<windows::PictureBox>(QStringLiteral("Image%1").arg(k));
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(image);
      QCOMPARE(iface->role(), QAccessible::Graphic);
      QString expected = k > 5 ? QStringLiteral("Place vide") : QStringLiteral("Lame face cachée");
      if (k <= draws) {
        const int card = testsupport::cardAt(run_->lancement, k);
        expected =
            QStringLiteral("Lame %1 : Carte %2").arg(card).arg(card, 2, 10, QLatin1Char('0'));
      }
      QCOMPARE(iface->text(QAccessible::Name), expected);
      QCOMPARE(iface->text(QAccessible::Description),
               k <= 5 ? QStringLiteral("Croix, position %1").arg(k)
                      : QStringLiteral("Croix, complément, position %1").arg(k - 5));
    }
  }

  void questionPicturesTellWhatIsShown() {
    openScreen(QStringLiteral("Questions"), QStringLiteral("drawn"));
    // Masculin, La Santé, Marié: L’Homme, La Santé, La Femme.
    QCOMPARE(nameOf(control(QStringLiteral("Image1"))), QStringLiteral("Lame 1 : Carte 01"));
    QCOMPARE(nameOf(control(QStringLiteral("Image2"))), QStringLiteral("Lame 5 : Carte 05"));
    QCOMPARE(nameOf(control(QStringLiteral("Image3"))), QStringLiteral("Lame 2 : Carte 02"));
    for (int k = 4; k <= 8; ++k) {
      const int card = testsupport::cardAt(run_->lancement, k);
      QCOMPARE(nameOf(control(QStringLiteral("Image%1").arg(k))),
               QStringLiteral("Lame %1 : Carte %2").arg(card).arg(card, 2, 10, QLatin1Char('0')));
    }
    QCOMPARE(nameOf(control(QStringLiteral("Image16"))), QStringLiteral("Place vide"));
    QCOMPARE(QAccessible::queryAccessibleInterface(control(QStringLiteral("Image5")))
                 ->text(QAccessible::Description),
             QStringLiteral("Questions, tirage, position 2"));
  }

  // "Tirage" from the keyboard draws, and the focus stays on it while the reading shows.
  void drawingKeepsTheFocus() {
    openCross(1);
    QVERIFY(run_->program->windows().readingWindow().isVisible());
    QCOMPARE(QApplication::activeWindow(), screen());
    QCOMPARE(focusName(), QStringLiteral("Command1"));
    press(Qt::Key_Space);
    QCOMPARE(run_->program->windows().readingWindow().windowTitle(),
             QStringLiteral("Désirs, Espoirs et craintes."));
    QCOMPARE(focusName(), QStringLiteral("Command1"));
    // Tab onto a card never draws.
    QVERIFY(tabTo(QStringLiteral("Image3")));
    QCOMPARE(run_->lancement.SlotAt(3), 0);
  }

  // Enter on a card shows it enlarged; Escape puts it away with the focus back on the card. A
  // place without a card does what a click there does: nothing.
  void enlargedCardFromTheKeyboard_data() {
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("shows");
    QTest::newRow("Cross drawn card") << "Croix"
                                      << "Image2" << true;
    QTest::newRow("Cross empty place") << "Croix"
                                       << "Image7" << false;
    QTest::newRow("Questions upper card") << "Questions"
                                          << "Image3" << true;
    QTest::newRow("Questions drawn card") << "Questions"
                                          << "Image6" << true;
  }
  void enlargedCardFromTheKeyboard() {
    QFETCH(QString, game);
    QFETCH(QString, picture);
    QFETCH(bool, shows);
    if (game == QLatin1String("Croix")) {
      openCross(3);
    } else {
      openScreen(game, QStringLiteral("drawn"));
    }
    QVERIFY(activate(screen()));
    QVERIFY(tabTo(picture));
    press(Qt::Key_Return);
    windows::frmCarte* enlarged = run_->program->windows().enlargedCardWindow();
    if (!shows) {
      QVERIFY(!enlarged || !enlarged->isVisible());
      QCOMPARE(focusName(), picture);
      return;
    }
    QVERIFY(enlarged && enlarged->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), enlarged);
    const int k = picture.mid(5).toInt();
    QCOMPARE(nameOf(enlarged->Image1()), nameOf(control(picture)));
    QVERIFY(
        nameOf(enlarged->Image1())
            .startsWith(QStringLiteral("Lame %1 ").arg(testsupport::cardAt(run_->lancement, k))));
    press(Qt::Key_Escape);
    QVERIFY(!enlarged->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), screen());
    QCOMPARE(focusName(), picture);
  }

  // The rank box is answered from the keyboard, Enter validating.
  void rankBoxFromTheKeyboard() {
    openCross(5);
    QVERIFY(tabTo(QStringLiteral("Command3")));
    // Answers the box once it shows: its entry field selected and replaced, then Enter.
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&answer] {
      auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      auto* entry = box ? box->findChild<QLineEdit*>() : nullptr;
      if (!entry || !entry->hasFocus()) return;
      answer.stop();
      QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(entry, QStringLiteral("4"));
      QTest::keyClick(entry, Qt::Key_Return);
    });
    answer.start(10);
    press(Qt::Key_Space);
    QVERIFY(run_->lancement.SlotAt(9) > 0);
    QVERIFY(nameOf(control(QStringLiteral("Image9"))).startsWith(QStringLiteral("Lame ")));
    QCOMPARE(run_->program->windows().readingWindow().windowTitle(),
             QStringLiteral("La quatrième Lame."));
  }

  // The viewer pages with the arrows and the page keys; in its text the arrows move the cursor.
  void viewerKeys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("card");
    QTest::newRow("Right on a button") << "Command1" << int(Qt::Key_Right) << 2;
    QTest::newRow("Left on a button") << "Command2" << int(Qt::Key_Left) << 27;
    QTest::newRow("Page Down on a button") << "Command3" << int(Qt::Key_PageDown) << 2;
    QTest::newRow("Page Up on a button") << "Command1" << int(Qt::Key_PageUp) << 27;
    QTest::newRow("Page Down in the text") << "Text1" << int(Qt::Key_PageDown) << 2;
    QTest::newRow("Page Up in the text") << "Text1" << int(Qt::Key_PageUp) << 27;
    QTest::newRow("Right in the text") << "Text1" << int(Qt::Key_Right) << 1;
    QTest::newRow("Left in the text") << "Text1" << int(Qt::Key_Left) << 1;
  }
  void viewerKeys() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, card);
    chooseByKeyboard(2);
    auto* viewer = qobject_cast<viewer::frmdefil*>(screen());
    QVERIFY(viewer && activate(viewer));
    control(focus)->setFocus();
    press(Qt::Key(key));
    QCOMPARE(viewer->CurrentCard(), card);
    QCOMPARE(focusName(), focus);
  }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
