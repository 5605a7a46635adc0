// The game's size: the setting read (a damaged one told once, 100 % used), the scale factor set
// for it at start-up over the player's own, the sizes a work area holds, the submenu that offers
// them and keeps the choice, and the environment a restarted game gets back. On a 1280 x 1024
// screen (the test's offscreen screen).

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "Fixtures.h"
#include "ScratchSettings.h"
#include "journal/SettingsFile.h"
#include "menus/GameSize.h"
#include "menus/GameSizeMenu.h"

using engine::Problem;
using engine::ProblemKind;
using Sizes = std::vector<int>;

namespace {

std::optional<QByteArray> scaleFactor() {
  if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return std::nullopt;
  return qgetenv("QT_SCALE_FACTOR");
}

}  // namespace

class GameSizeTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ScratchSettings> settings_;

  QString settingsFile() const { return journal::defaultSettingsFile(); }
  void writeSettings(const QByteArray& text) {
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).path()));
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
  }
  QByteArray settings() const {
    QFile file(settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // applyGameSize() with `player` as the player's QT_SCALE_FACTOR; the factor it set.
  std::optional<QByteArray> applied(const char* player) {
    const testsupport::EnvironmentVariable own("QT_SCALE_FACTOR", player);
    menus::applyGameSize();
    return scaleFactor();
  }

 private slots:
  // Each case with a settings folder of its own, so that each problem is its own.
  void init() { settings_ = std::make_unique<testsupport::ScratchSettings>(); }
  void cleanup() {
    settings_.reset();
    // The runs after this case start at 100 %.
    applied(nullptr);
  }

  // The setting as the file holds it, and the scale factor of the run started with it.
  void readAndApplied_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("player");  // the player's QT_SCALE_FACTOR, null: unset
    QTest::addColumn<int>("size");
    QTest::addColumn<std::optional<QByteArray>>("factor");
    QTest::addColumn<bool>("told");
    const std::optional<QByteArray> none;
    const QByteArray unset;
    QTest::newRow("no setting") << QByteArray() << unset << 100 << none << false;
    QTest::newRow("100 % follows the desktop")
        << QByteArray("[display]\ngameSize=100\n") << QByteArray("1.25") << 100
        << std::optional<QByteArray>("1.25") << false;
    QTest::newRow("150 %") << QByteArray("[display]\ngameSize=150\n") << unset << 150
                           << std::optional<QByteArray>("1.5") << false;
    QTest::newRow("175 % of the player's 2")
        << QByteArray("[display]\ngameSize=175\n") << QByteArray("2") << 175
        << std::optional<QByteArray>("3.5") << false;
    QTest::newRow("125 % over a factor that is no number")
        << QByteArray("[display]\ngameSize=125\n") << QByteArray("grand") << 125
        << std::optional<QByteArray>("1.25") << false;
    QTest::newRow("a size not offered")
        << QByteArray("[display]\ngameSize=130\n") << unset << 100 << none << true;
    QTest::newRow("a word") << QByteArray("[display]\ngameSize=double\n") << unset << 100 << none
                            << true;
    QTest::newRow("percent sign") << QByteArray("[display]\ngameSize=150%\n") << unset << 100
                                  << none << true;
  }
  void readAndApplied() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, player);
    QFETCH(int, size);
    QFETCH(std::optional<QByteArray>, factor);
    QFETCH(bool, told);
    if (!text.isEmpty()) writeSettings(text);
    QCOMPARE(applied(player.isNull() ? nullptr : player.constData()), factor);
    QCOMPARE(menus::runningGameSize(), size);
    QCOMPARE(menus::chosenGameSize(), size);
    if (!told) {
      QVERIFY(settings_->told.empty());
      return;
    }
    QCOMPARE(settings_->told.size(), std::size_t{1});  // told once, however often it is read
    QCOMPARE(settings_->told.front().kind, ProblemKind::SettingsValueBad);
    QCOMPARE(settings_->told.front().subject, std::string("display/gameSize"));
  }

  // Chosen, it is written beside the player's other settings and read by the next run.
  void choiceKept() {
    writeSettings("; à moi\n[text]\nsizeStep=2\n");
    QVERIFY(menus::chooseGameSize(175));
    QCOMPARE(settings(), QByteArray("; à moi\n[text]\nsizeStep=2\n\n[display]\ngameSize=175\n"));
    QCOMPARE(menus::chosenGameSize(), 175);
    QCOMPARE(applied(nullptr), std::optional<QByteArray>("1.75"));
  }

  // The Cross with its reading window beside it, under a menu bar, is the widest and tallest.
  void designedArea() { QCOMPARE(menus::designedArea(), QSize(821, 574 + 30)); }

  // The sizes whose designed area fits the work area, measured in this run's pixels.
  void fittingSizes_data() {
    QTest::addColumn<QByteArray>("running");
    QTest::addColumn<QSize>("workArea");
    QTest::addColumn<Sizes>("fitting");
    const QByteArray at100;
    QTest::newRow("1920 x 1080") << at100 << QSize(1920, 1080) << Sizes{100, 125, 150, 175};
    QTest::newRow("1920 x 1080 under a panel")
        << at100 << QSize(1920, 1050) << Sizes{100, 125, 150};
    QTest::newRow("1280 x 1024") << at100 << QSize(1280, 1024) << Sizes{100, 125, 150};
    QTest::newRow("3840 x 2160") << at100 << QSize(3840, 2160) << Sizes{100, 125, 150, 175, 200};
    QTest::newRow("1024 x 768: 125 % a pixel too wide") << at100 << QSize(1024, 768) << Sizes{100};
    QTest::newRow("too small for the design: still 100 %")
        << at100 << QSize(640, 480) << Sizes{100};
    QTest::newRow("1920 x 1080 seen from a run at 150 %")
        << QByteArray("[display]\ngameSize=150\n") << QSize(1280, 720) << Sizes{100, 125, 150, 175};
  }
  void fittingSizes() {
    QFETCH(QByteArray, running);
    QFETCH(QSize, workArea);
    QFETCH(Sizes, fitting);
    if (!running.isEmpty()) {
      writeSettings(running);
      applied(nullptr);
    }
    QCOMPARE(menus::fittingGameSizes(workArea), fitting);
  }

  // The submenu: the sizes the 1280 x 1024 screen holds, the chosen one checked, each named for
  // screen readers as it reads; another size kept once chosen, the box saying when it is taken.
  void submenu() {
    writeSettings("[display]\ngameSize=125\n");
    QMenu view(QStringLiteral("Affichage"));
    QMenu* sizes = menus::addGameSizeMenu(view);
    QVERIFY(sizes);
    QCOMPARE(view.actions().size(), 1);
    QCOMPARE(view.actions().front()->menu(), sizes);
    QAccessibleInterface* viewAccessible = QAccessible::queryAccessibleInterface(&view);
    QVERIFY(viewAccessible && viewAccessible->childCount() == 1);
    QCOMPARE(viewAccessible->child(0)->text(QAccessible::Name), QStringLiteral("Taille du jeu"));

    const QStringList names{"100\u202F%", "125\u202F%", "150\u202F%"};
    QStringList shown;
    for (QAction* item : sizes->actions()) {
      shown << item->text();
      QVERIFY(item->isCheckable());
      QCOMPARE(item->isChecked(), item->data().toInt() == 125);
      QVERIFY(item->actionGroup() && item->actionGroup()->isExclusive());
    }
    QCOMPARE(shown, names);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(sizes);
    QVERIFY(accessible);
    QCOMPARE(accessible->childCount(), names.size());
    for (int i = 0; i < names.size(); ++i) {
      QCOMPARE(accessible->child(i)->text(QAccessible::Name), names[i]);
    }

    // 150 %: kept, said to be taken at the next start, and the game not started again.
    QString said;
    QTimer::singleShot(0, this, [&said] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      said = box->text();
      QCOMPARE(box->defaultButton()->text(), QStringLiteral("Plus tard"));
      box->defaultButton()->click();
    });
    sizes->actions().at(2)->trigger();
    QCOMPARE(said, QStringLiteral("Le jeu prendra la taille 150\u202F% à son prochain démarrage."));
    QCOMPARE(menus::chosenGameSize(), 150);
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    // Opened again: the new choice checked.
    emit sizes->aboutToShow();
    QCOMPARE(sizes->actions().size(), names.size());
    QVERIFY(sizes->actions().at(2)->isChecked());
    QVERIFY(!sizes->actions().at(1)->isChecked());

    // Back to the size of this run (100 %): kept, and nothing to start again, so no box.
    sizes->actions().at(0)->trigger();
    QCOMPARE(menus::chosenGameSize(), 100);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  // A restarted game gets the player's own scale factor back, or none.
  void restartedWithThePlayersEnvironment_data() {
    QTest::addColumn<QByteArray>("player");  // null: unset
    QTest::newRow("none") << QByteArray();
    QTest::newRow("the player's 2") << QByteArray("2");
  }
  void restartedWithThePlayersEnvironment() {
    QFETCH(QByteArray, player);
    writeSettings("[display]\ngameSize=200\n");
    const testsupport::EnvironmentVariable own("QT_SCALE_FACTOR",
                                               player.isNull() ? nullptr : player.constData());
    menus::applyGameSize();
    QVERIFY(scaleFactor().has_value());
    const QProcessEnvironment environment = menus::playersEnvironment();
    QCOMPARE(environment.contains(QStringLiteral("QT_SCALE_FACTOR")), !player.isNull());
    if (!player.isNull()) {
      QCOMPARE(environment.value(QStringLiteral("QT_SCALE_FACTOR")), QString::fromLatin1(player));
    }
    QCOMPARE(environment.value(QStringLiteral("XDG_CONFIG_HOME")),
             qEnvironmentVariable("XDG_CONFIG_HOME"));
  }
};

QTEST_MAIN(GameSizeTest)
#include "GameSizeTest.moc"
