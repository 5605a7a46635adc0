// Start-up, the main menu and its choices, and the returns from the games, driven as a user
// would: clicks on the menu's option buttons and on the games' buttons.

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "RunningProgram.h"
#include "app/frmIntro.h"
#include "menus/MenuBar.h"
#include "windows/Fonts.h"

using app::frmIntro;

namespace {

using apptest::visibleWindow;
using testsupport::processDeferredDeletes;

// The texts as their window shows them: a record a line, a record marked to start a line after
// an empty line, one marked to start a paragraph after two.
const QString kIntroduction =
    QStringLiteral("Bienvenue dans le jeu.\nDeuxième ligne d'introduction.\nTroisième ligne.");
// Follows from the records that init() adds: " Aide une," loses its leading space and gains one
// empty line before it, "suite." only starts a new line, and "µAide deux." loses its mark and
// gains two empty lines.
const QString kHelp = QStringLiteral("AIDE\n\nAide une,\nsuite.\n\n\nAide deux.");

// Passes a null window through as a null result, so a caller can hand it visibleWindow(...)
// directly and check once. The search goes down through all levels, which is how the option
// buttons are found although they sit inside Frame1.
template <typename T = QWidget>
T* child(QWidget* window, const QString& name) {
  return window ? window->findChild<T*>(name) : nullptr;
}

}  // namespace

// Each test runs against a program of its own: init() builds and starts it, cleanup() destroys it.
// A test may therefore leave windows open, rewrite the knowledge base or end the event loop
// without upsetting the next.
class MenuTest : public QObject {
  Q_OBJECT

  std::unique_ptr<apptest::RunningProgram> run_;

  // Ask again after each choice rather than keeping the pointer: it is null once a game has been
  // chosen, and a return from a game opens another menu.
  frmIntro* menu() { return run_->program->menu(); }

  // Needs an open menu. A radio button answers clicks on its mark and caption alone, and a short
  // caption may not reach the middle of the 91-pixel-wide button, so the click goes to (5, 6), at
  // the left end.
  void choose(int index) {
    QTest::mouseClick(menu()->Option1(index), Qt::LeftButton, {}, QPoint(5, 6));
  }

  // The menu is open and shown as its design has it: no choice selected, focus in the footer.
  void checkFreshMenu() {
    frmIntro* open = menu();
    // A failed check leaves this helper only: the test that called it is marked as failed but runs
    // on.
    QVERIFY(open);
    QVERIFY(open->isVisible());
    QCOMPARE(run_->program->gameScreen(), nullptr);
    for (int index = 0; index < frmIntro::kChoiceCount; ++index) {
      QVERIFY2(!open->Option1(index)->isChecked(), qPrintable(QString::number(index)));
    }
    // focusWidget() gives the child that holds the focus within this window, so the check does not
    // depend on the window being the active one, as hasFocus() would.
    QCOMPARE(open->focusWidget(), open->Text1());
    QCOMPARE(open->Text1()->text(), QStringLiteral("TorvenKale - BrisolMeda - Pellicorne"));
  }

 private slots:
  void init() {
    // The two added records are what kIntroduction and kHelp expect, so a change here must be
    // matched there. They have to be in the list before RunningProgram is built, since its
    // constructor writes the knowledge base.
    auto paragraphs = testsupport::namedCardTexts();
    paragraphs.push_back(
        {"00000000000",
         {"Bienvenue dans le jeu.", "Deuxième ligne d'introduction.", "Troisième ligne."}});
    paragraphs.push_back({"0010000000", {"AIDE", " Aide une,", "suite.", "µAide deux."}});
    run_ = std::make_unique<apptest::RunningProgram>(paragraphs);
    run_->program->StartUp();
  }

  void cleanup() {
    testsupport::printSeedIfFailed();
    // QtTest calls cleanup() after a failed test as well, so the windows of a failed run are gone
    // before the next init().
    run_.reset();
  }

  void startUpOpensTheMenu() {
    checkFreshMenu();
    frmIntro* open = menu();
    QCOMPARE(open->windowTitle(), QStringLiteral("TorvenKale - Pellicorne - Le jeu Valpernoise."));
    QCOMPARE(menus::designArea(open)->size(), QSize(491, 377));
    const QPoint screenCentre = open->screen()->availableGeometry().center();
    // Centres are whole pixels, and halving an odd and an even length can leave them one apart, so
    // a total difference of one pixel passes. The frame is measured, title bar included, not the
    // content alone.
    QVERIFY((open->frameGeometry().center() - screenCentre).manhattanLength() <= 1);
    // A taskbar button, and no button on the title bar.
    QCOMPARE(open->windowType(), Qt::Window);
    // A single one of these bits makes the masked value non-zero and fails the check.
    QVERIFY(!(open->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                                     Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(open->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(open->textWindow(), nullptr);
  }

  // Places are relative to each control's parent. Option1(0) at (12, 21) lies inside Frame1 at
  // (27, 162), which puts it at (39, 183) in the frame's own parent.
  void menuLayout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label1") << "Label1" << QRect(57, 9, 250, 25) << "Le Jeu Valpernoise";
    QTest::newRow("Label4") << "Label4" << QRect(366, 6, 118, 16) << "Version PC-FR-1.0";
    QTest::newRow("Label3") << "Label3" << QRect(366, 24, 118, 16) << "Windows95/98/2000";
    QTest::newRow("Image1") << "Image1" << QRect(93, 51, 182, 157) << QString();
    QTest::newRow("Image2") << "Image2" << QRect(207, 78, 253, 253) << QString();
    QTest::newRow("Frame1") << "Frame1" << QRect(27, 162, 109, 148) << "Votre Choix";
    QTest::newRow("Option1(0)") << "Option1(0)" << QRect(12, 21, 91, 13) << "Introduction";
    QTest::newRow("Option1(1)") << "Option1(1)" << QRect(12, 40, 91, 13) << "Aide";
    QTest::newRow("Option1(2)") << "Option1(2)" << QRect(12, 59, 91, 13) << "Les Cartes";
    QTest::newRow("Option1(3)") << "Option1(3)" << QRect(12, 79, 91, 13) << "La Croix";
    QTest::newRow("Option1(4)") << "Option1(4)" << QRect(12, 98, 91, 13) << "Les Questions";
    QTest::newRow("Option1(5)") << "Option1(5)" << QRect(12, 117, 91, 13) << "Fin de Tirage";
    QTest::newRow("Text1") << "Text1" << QRect(216, 351, 232, 16)
                           << "TorvenKale - BrisolMeda - Pellicorne";
  }
  void menuLayout() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QWidget* control = child(menu(), name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    // A group box keeps its caption in "title", while labels, buttons and line edits keep it in
    // "text". A control with neither counts as having an empty caption, which is what the two
    // picture rows expect.
    const QVariant caption = control->property("title").isValid() ? control->property("title")
                                                                  : control->property("text");
    QCOMPARE(caption.isValid() ? caption.toString() : QString(), text);
  }

  void menuLooks() {
    frmIntro* open = menu();
    auto* label1 = child<QLabel>(open, "Label1");
    QCOMPARE(label1->font(), windows::bard(15.75, true));
    // Comparing with bard() alone would still pass if that helper dropped its size or weight, so
    // both are checked on the label's font itself.
    QCOMPARE(label1->font().pointSizeF(), 15.75);
    QVERIFY(label1->font().bold());
    QCOMPARE(label1->palette().color(QPalette::WindowText), QColor(0xC0, 0xC0, 0x00));
    QVERIFY(!label1->autoFillBackground());

    auto* frame1 = child(open, "Frame1");
    QCOMPARE(frame1->font(), windows::msSansSerif(8.25, true, true));
    QVERIFY(frame1->font().bold() && frame1->font().italic());
    QCOMPARE(frame1->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
    for (int index = 0; index < frmIntro::kChoiceCount; ++index) {
      QRadioButton* option = open->Option1(index);
      QCOMPARE(option->parentWidget(), frame1);
      // Qt hands a parent's font down to its children, so the frame's bold italic would reach the
      // buttons if they had no font settings of their own.
      QVERIFY(!option->font().bold() && !option->font().italic());
      QCOMPARE(option->palette().color(QPalette::ButtonText), QColor(0x00, 0xFF, 0x00));
      // Drawn on black: the corner beyond the caption shows the ground.
      QCOMPARE(option->grab().toImage().pixelColor(option->width() - 1, 0), QColor(Qt::black));
    }

    QLineEdit* text1 = open->Text1();
    QCOMPARE(text1->font(), windows::zurichCalligraphic(8.25, true));
    QVERIFY(text1->font().italic());
    QVERIFY(!text1->hasFrame());
    QCOMPARE(text1->palette().color(QPalette::Text), QColor(0xFF, 0xFF, 0x00));
    // The footer can be typed in; returnsOpenANewMenu() relies on this to leave a trace in the old
    // menu.
    QVERIFY(!text1->isReadOnly());

    // The emblem lies over the medallion, the frame over the emblem.
    QCOMPARE(open->childAt(250, 150), child(open, "Image1"));
    // childAt() returns the topmost child at a point. By the places in menuLayout_data(), (250,
    // 150) lies in both pictures, and (120, 180) in Image1 and Frame1. The second point may also
    // hit something inside the frame, so a descendant of it is accepted.
    QVERIFY(frame1 == open->childAt(120, 180) || frame1->isAncestorOf(open->childAt(120, 180)));
  }

  void lookedUpTexts_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("Introduction") << 0 << "Introduction" << kIntroduction;
    QTest::newRow("Aide") << 1 << "Aide" << kHelp;
  }
  void lookedUpTexts() {
    QFETCH(int, index);
    QFETCH(QString, title);
    QFETCH(QString, text);
    frmIntro* open = menu();
    choose(index);

    // Choosing a text keeps the same menu object open, unlike choosing a game, which closes it.
    QCOMPARE(menu(), open);
    QVERIFY(open->isVisible());
    QVERIFY(open->Option1(index)->isChecked());
    QCOMPARE(run_->program->gameScreen(), nullptr);
    QVERIFY(!run_->readings.privateDirectory().empty());  // the text was read through it
    // The reading folder was made for the text, but no file remains in it once the window is
    // filled, and none has landed in the scratch directory either.
    QCOMPARE(run_->readings.files(), std::size_t{0});
    for (const char* name : {"intro.txt", "aide.txt"}) {
      QVERIFY(!std::filesystem::exists(run_->scratch.path() / name));
    }

    app::TextWindow* window = open->textWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->Text1()->toPlainText(), text);
    QVERIFY(window->Text1()->isReadOnly());
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);

    QTest::mouseClick(window->Command1(), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    // Closing hides the window at once but its deletion is deferred, so textWindow() is checked
    // for null after the pending deletions have run. `window` dangles from here on.
    processDeferredDeletes();
    QCOMPARE(open->textWindow(), nullptr);

    // Chosen again, the text shows again.
    choose(index);
    QVERIFY(open->textWindow() && open->textWindow()->isVisible());
  }

  // Escape, and Enter as on OK, put the text away wherever the focus is in its window.
  void keysCloseTheText_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("focusOnText");
    QTest::addColumn<int>("key");
    QTest::newRow("Introduction, Escape on OK") << 0 << false << int(Qt::Key_Escape);
    QTest::newRow("Introduction, Escape in the text") << 0 << true << int(Qt::Key_Escape);
    QTest::newRow("Aide, Escape in the text") << 1 << true << int(Qt::Key_Escape);
    QTest::newRow("Introduction, Enter on OK") << 0 << false << int(Qt::Key_Return);
    QTest::newRow("Aide, Enter on OK") << 1 << false << int(Qt::Key_Return);
    QTest::newRow("Aide, Enter in the text") << 1 << true << int(Qt::Key_Return);
    QTest::newRow("Aide, keypad Enter in the text") << 1 << true << int(Qt::Key_Enter);
  }
  void keysCloseTheText() {
    QFETCH(int, index);
    QFETCH(bool, focusOnText);
    QFETCH(int, key);
    frmIntro* open = menu();
    choose(index);
    // A QPointer turns null when the window is deleted, which the end of the test checks; a plain
    // pointer could not tell.
    QPointer<app::TextWindow> window = open->textWindow();
    QVERIFY(window && window->isVisible());
    // The two branches have different pointer types, so one is cast to the common base for the
    // conditional to compile.
    QWidget* focus = focusOnText ? static_cast<QWidget*>(window->Text1()) : window->Command1();
    focus->setFocus();

    // An ordinary key must leave the window open; otherwise a window closed by any key at all
    // would pass the next checks.
    QTest::keyClick(focus, Qt::Key_A);
    QVERIFY(window->isVisible());
    QTest::keyClick(focus, Qt::Key(key));
    QVERIFY(!window->isVisible());
    processDeferredDeletes();
    QVERIFY(window.isNull());
    QVERIFY(open->isVisible());
  }

  void secondTextReplacesTheFirst() {
    choose(0);
    QPointer<app::TextWindow> introduction = menu()->textWindow();
    choose(1);
    // No deferred deletions are run before this check: the first window must be destroyed, not
    // just hidden, by the time the second click returns.
    QVERIFY(introduction.isNull());
    QCOMPARE(menu()->textWindow()->windowTitle(), QStringLiteral("Aide"));
    QVERIFY(menu()->Option1(1)->isChecked());
    QVERIFY(!menu()->Option1(0)->isChecked());
  }

  void missingTextShowsAnEmptyWindow() {
    // Replaces the knowledge base after StartUp() with one that lacks the introduction. The window
    // comes up empty because the text is looked up when it is chosen, not at start-up.
    testsupport::writeKnowledgeBase("kvr.dir", testsupport::namedCardTexts());
    choose(0);
    QCOMPARE(menu()->textWindow()->Text1()->toPlainText(), QString());
  }

  // `screen` names the object gameScreen() returns and `shown` the window the player sees. They
  // differ for Les Questions: frmQuest already exists but stays hidden while frmTypQ is in front.
  void gameChoices_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("screenShown");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Les Cartes") << 2 << "frmdefil" << true << "frmdefil";
    QTest::newRow("La Croix") << 3 << "frmCroix" << true << "frmCroix";
    QTest::newRow("Les Questions") << 4 << "frmQuest" << false << "frmTypQ";
  }
  void gameChoices() {
    QFETCH(int, index);
    QFETCH(QString, screen);
    QFETCH(bool, screenShown);
    QFETCH(QString, shown);
    // The introduction is opened first to show that a game choice takes down the text window along
    // with the menu.
    choose(0);
    QPointer<app::TextWindow> introduction = menu()->textWindow();
    QPointer<frmIntro> closing = menu();

    choose(index);
    QCOMPARE(run_->program->menu(), nullptr);
    // The menu is out of the program's hands but still alive, because its deletion is deferred, so
    // it can be asked whether it is hidden. This has to come before processDeferredDeletes(),
    // after which `closing` is null.
    QVERIFY(!closing->isVisible());
    QVERIFY(introduction.isNull());
    QWidget* game = run_->program->gameScreen();
    QVERIFY(game);
    QCOMPARE(game->objectName(), screen);
    QCOMPARE(game->isVisible(), screenShown);
    QVERIFY(visibleWindow(shown));
    processDeferredDeletes();
    QVERIFY(closing.isNull());
  }

  // The menu only tells which choice was made; opening the game is its owner's part.
  void menuSignalsTheChoice_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("game");  // -1 for the end
    QTest::newRow("Les Cartes") << 2 << static_cast<int>(app::Game::Cards);
    QTest::newRow("La Croix") << 3 << static_cast<int>(app::Game::Cross);
    QTest::newRow("Les Questions") << 4 << static_cast<int>(app::Game::Questions);
    QTest::newRow("Fin de Tirage") << 5 << -1;
  }
  void menuSignalsTheChoice() {
    QFETCH(int, index);
    QFETCH(int, game);
    // This menu is made by the test, not by the program, so no owner acts on its signals: the
    // spies record them, no game opens and the menu stays visible.
    frmIntro alone(run_->lancement);
    alone.Load();
    QSignalSpy games(&alone, &frmIntro::gameChosen);
    QSignalSpy ends(&alone, &frmIntro::endChosen);

    QTest::mouseClick(alone.Option1(index), Qt::LeftButton, {}, QPoint(5, 6));
    if (game < 0) {
      QCOMPARE(games.count(), 0);
      QCOMPARE(ends.count(), 1);
    } else {
      QCOMPARE(games.count(), 1);
      // The spy stores signal arguments as QVariant, so the enum is taken out by type before it is
      // compared as a number.
      QCOMPARE(static_cast<int>(games.at(0).at(0).value<app::Game>()), game);
      QCOMPARE(ends.count(), 0);
    }
    QCOMPARE(run_->program->gameScreen(), nullptr);
    QVERIFY(alone.isVisible());
  }

  void returnsOpenANewMenu_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("viewer, Retour") << 2 << "frmdefil"
                                    << "Command2";
    QTest::newRow("Cross, Retour") << 3 << "frmCroix"
                                   << "Command2";
    QTest::newRow("Question setup, Annulation") << 4 << "frmTypQ"
                                                << "Command2";
  }
  void returnsOpenANewMenu() {
    QFETCH(int, index);
    QFETCH(QString, window);
    QFETCH(QString, button);
    // Typed into the old menu before the choice closes it; checkFreshMenu() then finds the plain
    // footer text, which shows that the menu is a new one.
    QTest::keyClicks(menu()->Text1(), QStringLiteral(" et un mot"));
    choose(index);
    QPointer<QWidget> game = run_->program->gameScreen();
    // An enlarged card left on screen goes away with the game.
    run_->lancement.SetPosition(1, 1);
    run_->program->windows().ShowEnlargedCard(1);

    // The button is looked for in the visible window, not in gameScreen(), because for Les
    // Questions it belongs to frmTypQ.
    auto* leave = child<QAbstractButton>(visibleWindow(window), button);
    QVERIFY(leave);
    QTest::mouseClick(leave, Qt::LeftButton);
    checkFreshMenu();
    // The enlarged card's window object outlasts the game and is merely hidden, so it can still be
    // asked here, whereas the game screen itself is deleted.
    QVERIFY(!run_->program->windows().enlargedCardWindow()->isVisible());
    processDeferredDeletes();
    QVERIFY(game.isNull());

    // The game opens afresh when chosen again.
    choose(index);
    QVERIFY(run_->program->gameScreen());
    QVERIFY(visibleWindow(window));
  }

  void finDeTirageEndsTheProgram_data() {
    QTest::addColumn<bool>("enlargedCard");
    QTest::addColumn<bool>("introduction");
    QTest::newRow("from the menu alone") << false << false;
    QTest::newRow("with the enlarged card on screen") << true << false;
    QTest::newRow("with the introduction open") << false << true;
  }
  void finDeTirageEndsTheProgram() {
    QFETCH(bool, enlargedCard);
    QFETCH(bool, introduction);
    if (enlargedCard) {
      // No game has been opened in this case, so the test builds the deck and places the card
      // itself before showing it enlarged.
      run_->lancement.BuildDeck(1);
      run_->lancement.SetPosition(2, 3);
      run_->program->windows().ShowEnlargedCard(2);
    }
    if (introduction) choose(0);

    // The click is handled inside the program's event loop, which it must end with status 0.
    QTimer::singleShot(0, this, [this] { choose(5); });
    QTimer guard;
    guard.setSingleShot(true);
    // If the choice fails to end the loop, this ends it after ten seconds with status 1, so the
    // test fails instead of hanging.
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
    // The menu outlives the event loop, since the program is destroyed later, in cleanup(). The
    // text window must already be gone by then.
    QVERIFY(menu()->Option1(5)->isChecked());
    QCOMPARE(menu()->textWindow(), nullptr);
  }
};

QTEST_MAIN(MenuTest)
#include "MenuTest.moc"
