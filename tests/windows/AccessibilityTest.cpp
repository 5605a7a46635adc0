// What screen readers learn of the window parts (names, descriptions, roles and actions, through
// QAccessible), and the keyboard on the card pictures, the enlarged card and the reading text.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <memory>

#include "CardFiles.h"
#include "Fixtures.h"
#include "QtTestSupport.h"
#include "engine/Lancement.h"
#include "spreads/SpreadScreen.h"
#include "windows/Accessibility.h"
#include "windows/AccessibleNames.h"
#include "windows/ChoiceButton.h"
#include "windows/PictureBox.h"
#include "windows/Pictures.h"
#include "windows/SharedWindows.h"

using engine::GameKind;
using testsupport::processDeferredDeletes;
using windows::CardSide;
using windows::PictureBox;

namespace {

// A window of the program's kind: made straight from QWidget.
class PlainWindow : public QWidget {
  Q_OBJECT
};

// A game screen of the program's kind: made from the spread screens' base.
class PlainSpread : public spreads::SpreadScreen {
  Q_OBJECT
 public:
  // The spread is given an empty function as its callback, as these tests never act on it.
  PlainSpread(engine::Lancement& lancement, windows::SharedWindows& windows)
      : SpreadScreen(
            lancement, windows, [] {}, kDesign) {}

 private:
  // Static, because the design is handed to the base class before any member of the object exists.
  // The places stand first since the design's initializer uses them.
  static constexpr std::array<Place, 1> kPlaces{{{0, 0}}};
  static constexpr Design kDesign{"frmPlain",        "Le Jeu.", 0x808080, engine::GameKind::Cross,
                                  QSize(1740, 2805), kPlaces,   1,        PictureBox::Border::None};
};

// Qt keeps the interface and frees it with its object, so callers must not delete it or use it
// once the object is gone.
QAccessibleInterface* accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// An object without an action interface gives an empty list, so a test can ask whether an action
// is offered without checking for null first.
QStringList actionsOf(QObject* object) {
  QAccessibleActionInterface* actions = accessible(object)->actionInterface();
  return actions ? actions->actionNames() : QStringList();
}

// Activates the window of `widget` and waits until it is the active one.
bool activate(QWidget* widget) {
  // Activation is up to the window system and may come later. The result has to be checked, since
  // the focus tests mean nothing in a window that is not active.
  widget->window()->activateWindow();
  return QTest::qWaitForWindowActive(widget->window());
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ScratchDirectory> scratch_;
  std::unique_ptr<engine::Lancement> lancement_;
  // Built on the engine, so it is made after it and released before it.
  std::unique_ptr<windows::SharedWindows> windows_;

 private slots:
  void init() {
    scratch_ = std::make_unique<testsupport::ScratchDirectory>();
    testsupport::writeCardPictures(scratch_->path(), 1, engine::kCardCount);
    // Only cards 5 and 10 get a text here. Their names are the words before the dash, "La Santé"
    // and "L’Amour"; another card, such as 3, has no name to show.
    testsupport::writeKnowledgeBase("kvr.dir", {{"10500000000", {"La Santé — vitalité, soins."}},
                                                {"11000000000", {"L’Amour — élan."}}});
    lancement_ = std::make_unique<engine::Lancement>(testsupport::sequence({0.5f}));
    lancement_->BuildDeck(1);
    windows_ = std::make_unique<windows::SharedWindows>(*lancement_);
  }

  void cleanup() {
    // The windows go first, and their pending deletions are carried out while the engine they use
    // is still there. The scratch directory goes last.
    windows_.reset();
    processDeferredDeletes();
    lancement_.reset();
    scratch_.reset();
  }

  void cardPictureNames_data() {
    QTest::addColumn<CardSide>("side");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("face with its name")
        << CardSide::Face << 5 << QStringLiteral("La Santé") << QStringLiteral("Lame 5 : La Santé");
    QTest::newRow("face of a two-digit card") << CardSide::Face << 27 << QStringLiteral("Le Soleil")
                                              << QStringLiteral("Lame 27 : Le Soleil");
    QTest::newRow("face without a name")
        << CardSide::Face << 9 << QString() << QStringLiteral("Lame 9");
    // A name in the base that only repeats the card number, "Lame 09", counts as no name;
    // otherwise the card would be announced as "Lame 9 : Lame 09".
    QTest::newRow("face the base names not")
        << CardSide::Face << 9 << QStringLiteral("Lame 09") << QStringLiteral("Lame 9");
    // The number and name are passed in even here, to show that a card lying face down gives
    // nothing away.
    QTest::newRow("face down tells no card")
        << CardSide::Back << 5 << QStringLiteral("La Santé") << QStringLiteral("Lame face cachée");
    QTest::newRow("empty place tells no card")
        << CardSide::Empty << 5 << QStringLiteral("La Santé") << QStringLiteral("Place vide");
  }
  void cardPictureNames() {
    QFETCH(CardSide, side);
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(windows::cardPictureName(side, number, name), expected);
  }

  // The rows fix how positions are divided. In the Cross, 1 to 5 are the cards and 6 to 10 their
  // complements, counted from 1 again. In the Question, the upper row has three places and the
  // draw five, with complements 8 further on: 13 goes with 5, which is the second drawn card. A
  // position the game does not use gives an empty string.
  void spreadPlaces_data() {
    QTest::addColumn<GameKind>("game");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("place");
    QTest::newRow("cross top") << GameKind::Cross << 1 << QStringLiteral("Croix, position 1");
    QTest::newRow("cross right") << GameKind::Cross << 5 << QStringLiteral("Croix, position 5");
    QTest::newRow("cross first complement")
        << GameKind::Cross << 6 << QStringLiteral("Croix, complément, position 1");
    QTest::newRow("cross last complement")
        << GameKind::Cross << 10 << QStringLiteral("Croix, complément, position 5");
    QTest::newRow("question sex card")
        << GameKind::Question << 1 << QStringLiteral("Questions, rangée du haut, position 1");
    QTest::newRow("question marital card")
        << GameKind::Question << 3 << QStringLiteral("Questions, rangée du haut, position 3");
    QTest::newRow("question first drawn")
        << GameKind::Question << 4 << QStringLiteral("Questions, tirage, position 1");
    QTest::newRow("question fifth drawn")
        << GameKind::Question << 8 << QStringLiteral("Questions, tirage, position 5");
    QTest::newRow("question complement of an upper card")
        << GameKind::Question << 11
        << QStringLiteral("Questions, complément, rangée du haut, position 3");
    QTest::newRow("question complement of a drawn card")
        << GameKind::Question << 13 << QStringLiteral("Questions, complément, tirage, position 2");
    QTest::newRow("the day's one card") << GameKind::DayCard << 1 << QStringLiteral("Lame du jour");
    QTest::newRow("a position the day does not use") << GameKind::DayCard << 2 << QString();
  }
  void spreadPlaces() {
    QFETCH(GameKind, game);
    QFETCH(int, position);
    QFETCH(QString, place);
    QCOMPARE(windows::spreadPlace(game, position), place);
  }

  // Card pictures name the card only once its face is shown, from the knowledge base's name.
  void pictureNamesFollowWhatTheyShow() {
    // One interface is kept through all the changes, so its name has to follow what the box shows
    // at each query. The description, which tells the place, is set once and must survive every
    // change of picture.
    PictureBox box(PictureBox::Fit::Stretch, PictureBox::Border::None);
    box.setAccessibleDescription(windows::spreadPlace(GameKind::Cross, 2));
    QAccessibleInterface* iface = accessible(&box);
    QCOMPARE(iface->role(), QAccessible::Graphic);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Place vide"));
    windows::showCardBack(box);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Lame face cachée"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Croix, position 2"));
    windows::showCard(box, *lancement_, 5);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Lame 5 : La Santé"));
    windows::showCard(box, *lancement_, 10);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Lame 10 : L’Amour"));
    // Goes from a named card to one without a name, so a name left over from card 10 would be
    // caught.
    windows::showCard(box, *lancement_, 3);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Lame 3"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Croix, position 2"));
  }

  // A picture whose clicks are listened to takes the focus and can be pressed; others cannot.
  void clickablePictures_data() {
    QTest::addColumn<bool>("listened");
    QTest::newRow("card of a spread") << true;
    QTest::newRow("picture only seen") << false;
  }
  void clickablePictures() {
    QFETCH(bool, listened);
    PictureBox box(PictureBox::Fit::Stretch, PictureBox::Border::None);
    // The listener does nothing; being connected is what makes the picture focusable and gives it
    // a press action.
    if (listened) connect(&box, &PictureBox::clicked, this, [] {});
    QCOMPARE(box.focusPolicy(), listened ? Qt::StrongFocus : Qt::NoFocus);
    QCOMPARE(accessible(&box)->state().focusable, listened);
    const QStringList actions = actionsOf(&box);
    QCOMPARE(actions.contains(QAccessibleActionInterface::pressAction()), listened);
    // A picture without a listener has no press action to try, so its row ends here.
    if (!listened) return;
    QSignalSpy clicks(&box, &PictureBox::clicked);
    accessible(&box)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // wait only counts a signal that arrives while it runs, so the click must come from the event
    // loop after doAction has returned, not from inside it.
    QVERIFY(clicks.wait(1000));
    QCOMPARE(clicks.count(), 1);
  }

  void pictureKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("clicks");
    // The keys are cast to int because the type of each value must match its column exactly. Enter
    // carries the keypad modifier, which must not stop it, whereas Ctrl must.
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                           << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << false;
    QTest::newRow("a letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << false;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
  }
  void pictureKeys() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, clicks);
    PictureBox box(PictureBox::Fit::Stretch, PictureBox::Border::None);
    QSignalSpy clicked(&box, &PictureBox::clicked);
    // Gives the picture a listener, since one that nobody listens to cannot be pressed.
    connect(&box, &PictureBox::clicked, this, [] {});
    QTest::keyClick(&box, Qt::Key(key), modifiers);
    QCOMPARE(clicked.count(), clicks ? 1 : 0);
  }

  // The focus frame shows over the picture and over any background, and only with the focus.
  void focusFrame() {
    QWidget window;
    window.setStyleSheet(QStringLiteral("background: #8080FF"));
    auto* box = new PictureBox(PictureBox::Fit::Stretch, PictureBox::Border::None, &window);
    // The second picture is there to hold the focus while the first is drawn without it.
    auto* other = new PictureBox(PictureBox::Fit::Stretch, PictureBox::Border::None, &window);
    connect(box, &PictureBox::clicked, this, [] {});
    connect(other, &PictureBox::clicked, this, [] {});
    box->setGeometry(0, 0, 60, 100);
    other->setGeometry(70, 0, 60, 100);
    windows::showCardBack(*box);
    window.show();
    QVERIFY(activate(&window));
    other->setFocus();
    const QImage unfocused = box->grab().toImage();
    box->setFocus();
    // The focus may arrive only after some events have been handled, and grabbing the picture too
    // early would miss the frame.
    QTRY_VERIFY(box->hasFocus());
    const QImage focused = box->grab().toImage();
    // The box is 60 by 100, so its last pixel is (59, 99). The points show black on the outer edge
    // and again 4 pixels in, with yellow between them at 1 to 3; two colours stay visible on both
    // light and dark pictures.
    for (const QPoint at : {QPoint(0, 0), QPoint(4, 30), QPoint(59, 99)}) {
      QCOMPARE(focused.pixelColor(at), QColor(Qt::black));
    }
    for (const QPoint at : {QPoint(1, 1), QPoint(3, 50), QPoint(30, 2), QPoint(57, 97)}) {
      QCOMPARE(focused.pixelColor(at), QColor(Qt::yellow));
    }
    // The middle keeps its colour, so the frame does not cover the card. Without the focus, a
    // point inside the frame's yellow band must not be yellow.
    QCOMPARE(focused.pixelColor(30, 50), unfocused.pixelColor(30, 50));
    QVERIFY(unfocused.pixelColor(2, 2) != QColor(Qt::yellow));
  }

  void windowRoles_data() {
    QTest::addColumn<bool>("dialog");
    QTest::newRow("window") << false;
    QTest::newRow("dialog") << true;
  }
  void windowRoles() {
    QFETCH(bool, dialog);
    PlainWindow window;
    window.setWindowTitle(QStringLiteral("Choix du type de question posée."));
    // Marked before the interface is first asked for, so the role is already settled when it is
    // read.
    if (dialog) windows::exposeAsDialog(&window);
    QAccessibleInterface* iface = accessible(&window);
    QCOMPARE(iface->role(), dialog ? QAccessible::Dialog : QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), window.windowTitle());
  }

  // The Cross and the Question screens are windows too, not fillers.
  void spreadScreenIsAWindow() {
    // Checked apart from PlainWindow because this class comes from the spread screens' base and
    // not straight from QWidget. Its name is the title given in kDesign.
    auto* screen = new PlainSpread(*lancement_, *windows_);
    QAccessibleInterface* iface = accessible(screen);
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Le Jeu."));
    delete screen;
  }

  void sharedWindowsAreWindows() {
    windows::frmAide& reading = windows_->readingWindow();
    reading.setWindowTitle(QStringLiteral("La Dominante de votre question."));
    QCOMPARE(accessible(&reading)->role(), QAccessible::Window);
    QCOMPARE(accessible(&reading)->text(QAccessible::Name),
             QStringLiteral("La Dominante de votre question."));
    QAccessibleInterface* text = accessible(reading.Text1());
    QCOMPARE(text->role(), QAccessible::EditableText);
    QVERIFY(text->textInterface());
    // Each carriage return and line feed pair becomes one line break, so the text and its
    // character count hold no carriage returns.
    reading.setReading("\r\nLa Santé — vitalité.\r\nSens.");
    QCOMPARE(text->textInterface()->text(0, text->textInterface()->characterCount()),
             QStringLiteral("\nLa Santé — vitalité.\nSens."));

    // Puts card 5 at position 1. The next call takes the position, not the card, and the name
    // expected below shows that the card was looked up from it.
    lancement_->SetPosition(1, 5);
    windows_->ShowEnlargedCard(1);
    // Asked for only after a card has been enlarged; the pointer is checked for null where another
    // test uses it.
    windows::frmCarte* enlarged = windows_->enlargedCardWindow();
    QCOMPARE(accessible(enlarged)->role(), QAccessible::Window);
    QCOMPARE(accessible(enlarged)->text(QAccessible::Name),
             QStringLiteral("Cliquez sur le Dessin pour revenir au tirage"));
    QCOMPARE(accessible(enlarged->Image1())->text(QAccessible::Name),
             QStringLiteral("Lame 5 : La Santé"));
  }

  // The option buttons' action does what a click does: their group hears of it.
  void choicesActLikeAClick() {
    QWidget window;
    QButtonGroup group;
    // The ampersand marks the shortcut letter and must not be read out as part of the name.
    auto* first = new windows::ChoiceButton(QStringLiteral("&Introduction"), &window);
    auto* second = new windows::ChoiceButton(QStringLiteral("La Croix"), &window);
    group.addButton(first, 0);
    group.addButton(second, 1);
    // The group sends this signal for a click but not when a button is merely checked by code. An
    // action that only set the state would leave the spy empty.
    QSignalSpy chosen(&group, &QButtonGroup::idClicked);
    QAccessibleInterface* iface = accessible(second);
    QCOMPARE(iface->role(), QAccessible::RadioButton);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("La Croix"));
    QCOMPARE(accessible(first)->text(QAccessible::Name), QStringLiteral("Introduction"));
    QVERIFY(iface->state().checkable);
    QVERIFY(!iface->state().checked);
    iface->actionInterface()->doAction(iface->actionInterface()->actionNames().first());
    // As with the pictures, the signal has to arrive during the wait, so the action is carried out
    // after doAction returns. The id expected is the 1 given to the second button.
    QVERIFY(chosen.wait(1000));
    QCOMPARE(chosen.first().first().toInt(), 1);
    QVERIFY(iface->state().checked);

    // A disabled choice must no longer offer to be pressed.
    second->setEnabled(false);
    QVERIFY(!actionsOf(second).contains(QAccessibleActionInterface::pressAction()));
  }

  // Escape or Enter puts the enlarged card away and gives the focus back to the picture it came
  // from; a click makes the reading window the active one.
  void enlargedCardKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("focusBack");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
    // Key 0 stands for a mouse click in this table.
    QTest::newRow("click") << 0 << false;
    QTest::newRow("a letter leaves it") << int(Qt::Key_A) << false;
  }
  void enlargedCardKeys() {
    QFETCH(int, key);
    QFETCH(bool, focusBack);
    lancement_->SetPosition(2, 10);
    PlainWindow screen;
    auto* picture = new PictureBox(PictureBox::Fit::Stretch, PictureBox::Border::None, &screen);
    // Enlarges position 2, where card 10 was just put, so pressing the picture is what opens the
    // card, as in a real spread.
    connect(picture, &PictureBox::clicked, this, [this] { windows_->ShowEnlargedCard(2); });
    screen.show();
    QVERIFY(activate(&screen));
    picture->setFocus();
    QTest::keyClick(picture, Qt::Key_Return);
    windows::frmCarte* enlarged = windows_->enlargedCardWindow();
    QVERIFY(enlarged && enlarged->isVisible());
    // The key below goes to whichever widget has the focus, so the enlarged card must be active
    // first or the key would reach the spread's picture.
    QTRY_COMPARE(QApplication::activeWindow(), enlarged);

    if (key == 0) {
      QTest::mouseClick(enlarged->Image1(), Qt::LeftButton, {}, QPoint(5, 5));
    } else {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    }
    // Another key must leave the card open, so the checks on closing do not apply and the row ends
    // here.
    if (key == Qt::Key_A) {
      QVERIFY(enlarged->isVisible());
      return;
    }
    QVERIFY(!enlarged->isVisible());
    // The reading window is shown in both cases; they differ only in which window becomes active.
    QVERIFY(windows_->readingWindow().isVisible());
    if (focusBack) {
      // The keys return to the exact picture, so someone working by keyboard keeps their place in
      // the spread.
      QTRY_COMPARE(QApplication::activeWindow(), &screen);
      QCOMPARE(QApplication::focusWidget(), picture);
    } else {
      // The change of window may take a few events, hence the repeated check.
      QTRY_COMPARE(QApplication::activeWindow(), &windows_->readingWindow());
    }
  }

  // Showing a reading leaves the keyboard where it was; F6 goes into the reading text and back.
  void readingKey() {
    PlainWindow screen;
    auto* picture = new PictureBox(PictureBox::Fit::Stretch, PictureBox::Border::None, &screen);
    connect(picture, &PictureBox::clicked, this, [] {});
    // Set on the screen before it is shown; the first F6 below is pressed in this window.
    windows_->offerReadingKey(&screen);
    screen.show();
    QVERIFY(activate(&screen));
    picture->setFocus();
    windows_->readingWindow().setReading("Une lecture.");
    windows_->showReadingWindow();
    QVERIFY(windows_->readingWindow().isVisible());
    // Checked straight after showing: the window is visible, yet neither the active window nor the
    // focused picture has changed.
    QCOMPARE(QApplication::activeWindow(), &screen);
    QCOMPARE(QApplication::focusWidget(), picture);

    QTest::keyClick(picture, Qt::Key_F6);
    QTRY_COMPARE(QApplication::activeWindow(), &windows_->readingWindow());
    QCOMPARE(QApplication::focusWidget(), windows_->readingWindow().Text1());
    // The same key leads back, and the focus must return to the picture it left, not just to its
    // window.
    QTest::keyClick(windows_->readingWindow().Text1(), Qt::Key_F6);
    QTRY_COMPARE(QApplication::activeWindow(), &screen);
    QCOMPARE(QApplication::focusWidget(), picture);
  }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
