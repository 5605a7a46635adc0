// The menu bars of the menu and of the game screens: every item of every bar and what it brings
// (a window, a dialog, a setting, the way back to the menu), disabled where it must be; the keys
// each claimed once; the context menus offering what the bars offer; Escape leaving a game screen
// where its way out shows, and nothing where none does.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "RunningProgram.h"
#include "app/AboutBox.h"
#include "app/GameScreens.h"
#include "app/KeysTable.h"
#include "app/frmIntro.h"
#include "engine/Lancement.h"
#include "journal/JournalStore.h"
#include "menus/MenuBar.h"
#include "windows/DisplayText.h"
#include "windows/GameActions.h"
#include "windows/TextSize.h"

namespace {

using testsupport::processDeferredDeletes;

QString plain(const QAction* action) {
  return QString(action->text()).remove(QLatin1Char('&'));
}

// The item "Title/Item" of `bar`, or nullptr.
QAction* item(QMenuBar* bar, const QString& path) {
  const QStringList parts = path.split(QLatin1Char('/'));
  for (QAction* title : bar->actions()) {
    if (plain(title) != parts[0] || !title->menu()) continue;
    for (QAction* action : title->menu()->actions()) {
      if (plain(action) == parts[1]) return action;
    }
  }
  return nullptr;
}

// Every item of `bar`, submenus' items included.
QList<QAction*> items(QMenuBar* bar) {
  QList<QAction*> found;
  std::function<void(QMenu*)> walk = [&](QMenu* menu) {
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      found << action;
      if (action->menu()) walk(action->menu());
    }
  };
  for (QAction* title : bar->actions()) walk(title->menu());
  return found;
}

// Runs `trigger`, then gives the title of the first modal dialog it opened and closes it; an
// empty text when none opened within five seconds.
QString modalOpenedBy(const std::function<void()>& trigger) {
  QString title;
  QTimer poll;
  int tries = 0;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      title = modal->windowTitle();
      modal->close();
      poll.stop();
    } else if (++tries > 500) {
      poll.stop();
    }
  });
  poll.start(10);
  trigger();
  while (poll.isActive()) QTest::qWait(10);
  return title;
}

}  // namespace

class MenuBarTest : public QObject {
  Q_OBJECT

  std::unique_ptr<apptest::RunningProgram> run_;
  std::unique_ptr<journal::JournalStore> store_;

  app::Program& program() { return *run_->program; }

  // Opens `screen` as the player reaches it and gives its window.
  QWidget* open(const QString& screen) {
    if (screen == QLatin1String("menu")) return program().menu();
    if (screen == QLatin1String("viewer")) program().openViewer();
    if (screen.startsWith(QLatin1String("cross"))) program().openGame(engine::GameKind::Cross);
    if (screen == QLatin1String("question")) program().openGame(engine::GameKind::Question);
    QWidget* game = program().gameScreen();
    if (screen == QLatin1String("cross drawn")) {
      for (int draw = 0; draw < 5; ++draw) game->findChild<QPushButton*>("Command1")->click();
    }
    return game;
  }

  bool backOnTheMenu() {
    processDeferredDeletes();
    return program().menu() && program().menu()->isVisible() && !program().gameScreen();
  }

 private slots:
  void init() {
    auto paragraphs = testsupport::namedCardTexts();
    paragraphs.push_back({"0010000000", {"AIDE"}});
    run_ = std::make_unique<apptest::RunningProgram>(paragraphs);
    store_ = std::make_unique<journal::JournalStore>(
        QString::fromStdString((run_->scratch.path() / "journal.sqlite").string()),
        [](const engine::Problem&) {});
    run_->lancement.SetJournal(store_.get());
    program().windows().setJournalStore(store_.get());
    program().StartUp();
  }
  void cleanup() {
    testsupport::printSeedIfFailed();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == QLatin1String("AboutBox") ||
          window->objectName() == QLatin1String("KeysTable")) {
        delete window;
      }
    }
    run_.reset();
    store_.reset();
    windows::TextSize::shared().setStep(0);
  }

  // Each row: the screen, the item, whether it is enabled, and what it brings: "window NAME"
  // (a window of that name shows), "modal TITLE" (a dialog waits for an answer, any title when
  // TITLE is empty), "menu" (back on the menu), "end", "statistics", "keeping", "text N" (the
  // text size from step 2 to N), "submenu", "note" (the journal opens at the game's note).
  void everyItem_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("effect");
    const auto row = [](const char* screen, const char* path, bool enabled, const char* effect) {
      QTest::addRow("%s: %s", screen, path)
          << screen << QString::fromUtf8(path) << enabled << QString::fromUtf8(effect);
    };
    // Every window offers the journal, the text size and the help alike.
    for (const char* screen : {"menu", "viewer", "cross", "question"}) {
      row(screen, "Journal/Journal des tirages…", true, "window JournalWindow");
      row(screen, "Journal/Statistiques…", true, "statistics");
      row(screen, "Journal/Garder les tirages", true, "keeping");
      row(screen, "Journal/Exporter le journal…", true, "modal Exporter le journal");
      row(screen, "Journal/Importer un journal…", true, "modal Importer un journal");
      row(screen, "Affichage/Agrandir le texte", true, "text 3");
      row(screen, "Affichage/Réduire le texte", true, "text 1");
      row(screen, "Affichage/Taille normale du texte", true, "text 0");
      row(screen, "Affichage/Taille du jeu", true, "submenu");
      row(screen, "Aide/Aide", true, "window TextWindow");
      row(screen, "Aide/Raccourcis clavier", true, "window KeysTable");
      row(screen, "Aide/À propos du Jeu Valpernoise", true, "window AboutBox");
      row(screen, "Aide/À propos de Qt", true, "modal");
    }
    row("menu", "Jeu/Les Cartes", true, "window frmdefil");
    row("menu", "Jeu/La Croix", true, "window frmCroix");
    row("menu", "Jeu/Les Questions", true, "window frmTypQ");
    row("menu", "Jeu/Poser mes lames…", false, "");
    row("menu", "Jeu/Quitter", true, "end");
    row("menu", "Journal/Enregistrer la lecture…", false, "");
    row("menu", "Journal/Imprimer…", false, "");
    // A note while the journal keeps the game in progress: from its first card read.
    row("menu", "Journal/Ajouter une note…", false, "");
    row("viewer", "Journal/Ajouter une note…", false, "");
    row("cross", "Journal/Ajouter une note…", false, "");
    row("cross drawn", "Journal/Ajouter une note…", true, "note");
    row("question", "Journal/Ajouter une note…", false, "");
    // A game screen: the games disabled, its way out while it shows, laying while it is offered,
    // saving and printing once a reading is shown.
    for (const char* screen : {"viewer", "cross", "cross drawn", "question"}) {
      row(screen, "Jeu/Les Cartes", false, "");
      row(screen, "Jeu/La Croix", false, "");
      row(screen, "Jeu/Les Questions", false, "");
    }
    row("viewer", "Jeu/Retour au menu", true, "menu");
    row("viewer", "Jeu/Poser mes lames…", false, "");
    row("viewer", "Journal/Enregistrer la lecture…", false, "");
    row("cross", "Jeu/Retour au menu", false, "");
    row("cross", "Jeu/Poser mes lames…", true, "modal Poser mes lames");
    row("cross", "Journal/Enregistrer la lecture…", false, "");
    row("cross", "Journal/Imprimer…", false, "");
    row("cross drawn", "Jeu/Retour au menu", true, "menu");
    row("cross drawn", "Jeu/Poser mes lames…", false, "");
    row("cross drawn", "Journal/Enregistrer la lecture…", true, "modal");
    row("cross drawn", "Journal/Imprimer…", true, "modal");
    row("cross drawn", "Aide/Aide", true, "window TextWindow");
    row("question", "Jeu/Retour au menu", true, "menu");
    row("question", "Jeu/Poser mes lames…", false, "");
  }
  void everyItem() {
    QFETCH(QString, screen);
    QFETCH(QString, path);
    QFETCH(bool, enabled);
    QFETCH(QString, effect);
    QWidget* window = open(screen);
    QVERIFY(window);
    QMenuBar* bar = menus::menuBar(window);
    QVERIFY(bar);
    QAction* action = item(bar, path);
    QVERIFY2(action, qPrintable(path));
    // The submenu's sizes are its own part's.
    if (effect == QLatin1String("submenu")) {
      QVERIFY(action->menu());
      return;
    }
    // As the menu does when it opens.
    windows::GameActions::shared().askNoteOffer();
    QCOMPARE(action->isEnabled(), enabled);
    if (!enabled) return;

    const QString kind = effect.section(QLatin1Char(' '), 0, 0);
    const QString what = effect.section(QLatin1Char(' '), 1);
    if (kind == QLatin1String("window")) {
      QVERIFY(!apptest::visibleWindow(what) || what == QLatin1String("TextWindow"));
      action->trigger();
      processDeferredDeletes();
      QWidget* shown = apptest::visibleWindow(what);
      QVERIFY2(shown, qPrintable(what));
      if (what == QLatin1String("TextWindow")) QCOMPARE(shown->windowTitle(), "Aide");
    } else if (kind == QLatin1String("modal")) {
      const QString title = modalOpenedBy([action] { action->trigger(); });
      QVERIFY2(!title.isEmpty(), "no dialog opened");
      if (!what.isEmpty()) QCOMPARE(title, what);
    } else if (kind == QLatin1String("menu")) {
      action->trigger();
      QVERIFY(backOnTheMenu());
    } else if (kind == QLatin1String("end")) {
      // Heard, not done: an ended application would end every dialog of the later rows.
      QObject::disconnect(program().menu(), &app::frmIntro::endChosen, nullptr, nullptr);
      QSignalSpy end(program().menu(), &app::frmIntro::endChosen);
      action->trigger();
      QCOMPARE(end.count(), 1);
    } else if (kind == QLatin1String("statistics")) {
      action->trigger();
      QWidget* journal = apptest::visibleWindow(QStringLiteral("JournalWindow"));
      QVERIFY(journal);
      auto* pages = journal->findChild<QTabWidget*>();
      QCOMPARE(pages->tabText(pages->currentIndex()), QStringLiteral("Statistiques"));
    } else if (kind == QLatin1String("keeping")) {
      // The item and the journal window's box say the same setting.
      QVERIFY(action->isCheckable() && action->isChecked() && store_->keeping());
      program().windows().showJournal();
      auto* stop = program().windows().journalWindow()->findChild<QCheckBox*>("stopKeeping");
      action->trigger();
      QVERIFY(!store_->keeping());
      QVERIFY(stop->isChecked());
      stop->click();
      QVERIFY(store_->keeping());
      QVERIFY(action->isChecked());
    } else if (kind == QLatin1String("note")) {
      action->trigger();
      QWidget* journal = apptest::visibleWindow(QStringLiteral("JournalWindow"));
      QVERIFY(journal);
      QCOMPARE(journal->focusWidget(), journal->findChild<QWidget*>(QStringLiteral("note")));
    } else if (kind == QLatin1String("text")) {
      windows::TextSize::shared().setStep(2);
      action->trigger();
      QCOMPARE(windows::TextSize::shared().step(), what.toInt());
    } else {
      QFAIL(qPrintable(QStringLiteral("no such effect: ") + effect));
    }
  }

  // Each item is named for screen readers, shows its key, and no key is claimed by two actions
  // of one window: the bar's, the window's own and the whole game's share one action each.
  void keysClaimedOnce_data() {
    QTest::addColumn<QString>("screen");
    for (const char* screen : {"menu", "viewer", "cross", "cross drawn", "question"}) {
      QTest::newRow(screen) << screen;
    }
  }
  void keysClaimedOnce() {
    QFETCH(QString, screen);
    QWidget* window = open(screen);
    QMenuBar* bar = menus::menuBar(window);
    const QList<QAction*> own = window->actions();
    QSet<QAction*> actions(own.begin(), own.end());
    for (QAction* action : items(bar)) {
      QVERIFY(!plain(action).isEmpty());
      actions.insert(action);
    }
    QHash<QKeySequence, QAction*> owners;
    for (QAction* action : actions) {
      for (const QKeySequence& key : action->shortcuts()) {
        QVERIFY2(!owners.contains(key) || owners[key] == action,
                 qPrintable(key.toString() + QStringLiteral(" claimed twice")));
        owners.insert(key, action);
      }
    }
    for (const char* key : {"Ctrl+J", "Ctrl+S", "Ctrl+P", "Ctrl++", "Ctrl+-", "Ctrl+0", "F1"}) {
      QVERIFY2(owners.contains(QKeySequence(QString::fromLatin1(key))), key);
    }
    QCOMPARE(owners.contains(QKeySequence(QStringLiteral("Ctrl+Q"))), screen == "menu");
    QCOMPARE(owners.contains(QKeySequence(Qt::Key_Escape)), screen != "menu");
    QCOMPARE(owners.contains(QKeySequence(QStringLiteral("Ctrl+L"))),
             screen.startsWith(QLatin1String("cross")) || screen == "question");
  }

  // The window's context menu offers the items of its bar, in their order.
  void contextMenuOffersTheBar_data() { keysClaimedOnce_data(); }
  void contextMenuOffersTheBar() {
    QFETCH(QString, screen);
    QWidget* window = open(screen);
    QMenuBar* bar = menus::menuBar(window);
    QList<QAction*> expected;
    for (QAction* title : bar->actions()) {
      for (QAction* action : title->menu()->actions()) {
        if (!action->isSeparator()) expected << action;
      }
    }
    QList<QAction*> offered;
    QTimer::singleShot(0, [&] {
      QWidget* popup = QApplication::activePopupWidget();
      if (!popup) return;
      for (QAction* action : popup->actions()) {
        if (!action->isSeparator()) offered << action;
      }
      popup->close();
    });
    emit window->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(offered, expected);
  }

  // The "À propos" names the game, its version, its licences and credits, the files it plays
  // with and Qt's version.
  void aboutSaysWhatTheGamePlaysWith() {
    const QString file = QStringLiteral("/un/journal.sqlite");
    const QString text = app::aboutText(run_->lancement, file);
    const QString folder = QString::fromStdString(run_->scratch.path().lexically_normal().string());
    for (const QString& part :
         QStringList{QStringLiteral("Le Jeu Valpernoise"), QStringLiteral("Version " VP_VERSION),
                     QStringLiteral("Code : GPL-3.0-or-later ; textes et images : CC-BY-SA-4.0"),
                     windows::toQString(app::kCredits), folder + QStringLiteral("/kvr.dir"),
                     QStringLiteral("Dossier des images : ") + folder + QStringLiteral("<br>"),
                     file, QStringLiteral("Qt ") + QString::fromLatin1(qVersion())}) {
      QVERIFY2(text.contains(part), qPrintable(part));
    }
    QVERIFY(app::aboutText(run_->lancement, QString()).contains(QStringLiteral("Journal : aucun")));
  }

  // The table of keys holds every key of the menus' actions, with the design's own keys.
  void keysTableHoldsEveryKey() {
    const QList<QPair<QString, QString>> keys = app::gameKeys();
    QStringList shown;
    for (const auto& [key, effect] : keys) {
      QVERIFY(!key.isEmpty() && !effect.isEmpty());
      shown << key.split(QStringLiteral(", "));
    }
    const windows::GameActions& actions = windows::GameActions::shared();
    for (const QAction* action :
         {actions.journal(), actions.saveReading(), actions.printReading(), actions.largerText(),
          actions.smallerText(), actions.normalText(), actions.help()}) {
      for (const QKeySequence& key : action->shortcuts()) {
        QVERIFY2(shown.contains(key.toString(QKeySequence::NativeText)),
                 qPrintable(key.toString()));
      }
    }
    for (const char* key :
         {"F10", "Alt", "Tab", "Espace", "Entrée", "Échap", "F6", "Ctrl+L", "Ctrl+Q"}) {
      QVERIFY2(shown.contains(QString::fromUtf8(key)), key);
    }
  }

  // F10 opens the bar's first menu, Alt alone takes the keyboard to the bar, on every screen.
  void f10AndAltReachTheBar_data() { keysClaimedOnce_data(); }
  void f10AndAltReachTheBar() {
    QFETCH(QString, screen);
    QWidget* window = open(screen);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QMenuBar* bar = menus::menuBar(window);
    QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(focus, Qt::Key_F10);
    QCOMPARE(bar->activeAction(), bar->actions().first());
    QTRY_VERIFY(bar->actions().first()->menu()->isVisible());
    bar->actions().first()->menu()->close();
    QTRY_VERIFY(!bar->activeAction());

    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Alt);
    QTRY_COMPARE(bar->activeAction(), bar->actions().first());
    QVERIFY(!bar->actions().first()->menu()->isVisible());
  }

  // Escape does what the screen's shown way out does, and nothing where none shows.
  void escapeLeavesWhereAWayOutShows_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("viewer: Retour") << "viewer" << true;
    QTest::newRow("Cross before its fifth card: none") << "cross" << false;
    QTest::newRow("Cross after its fifth card: Retour") << "cross drawn" << true;
  }
  void escapeLeavesWhereAWayOutShows() {
    QFETCH(QString, screen);
    QFETCH(bool, leaves);
    QWidget* window = open(screen);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
    QCOMPARE(backOnTheMenu(), leaves);
    if (!leaves) QCOMPARE(program().gameScreen(), window);
  }

  // The Question screen's "Fin", once the setup has shown it.
  // "Jeu" lists "Les Cartes", then every game that has a screen by its menu entry: chosen on the
  // menu, each opens its own game; on a game screen they show disabled.
  void gameMenuListsEveryPlayableGame_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("menu") << "menu" << true;
    QTest::newRow("cross") << "cross" << false;
    QTest::newRow("viewer") << "viewer" << false;
  }
  void gameMenuListsEveryPlayableGame() {
    QFETCH(QString, screen);
    QFETCH(bool, enabled);
    const std::vector<const engine::GameDescription*> games = app::playableGames();
    QCOMPARE(games.size(), engine::allGames().size());
    QStringList expected{QStringLiteral("Les &Cartes")};
    for (const engine::GameDescription* game : games)
      expected << windows::toQString(game->menuEntry);
    const auto gameEntries = [&] {
      QList<QAction*> entries = menus::menuBar(open(screen))->actions().first()->menu()->actions();
      return entries.mid(0, expected.size());
    };
    QStringList listed;
    for (QAction* entry : gameEntries()) {
      listed << entry->text();
      QCOMPARE(entry->isEnabled(), enabled);
    }
    QCOMPARE(listed, expected);
    if (!enabled) return;
    for (std::size_t i = 0; i < games.size(); ++i) {
      gameEntries().at(static_cast<qsizetype>(i) + 1)->trigger();
      processDeferredDeletes();
      QVERIFY(program().gameScreen());
      QVERIFY(run_->lancement.CurrentGame());
      QCOMPARE(run_->lancement.CurrentGame()->game, games[i]->kind);
      delete program().gameScreen();
      program().returnToMenu();
      QVERIFY(backOnTheMenu());
    }
  }

  // A game the engine describes without a screen is neither listed nor opened.
  void aGameWithoutAScreenIsLeftOut() {
    const std::array<app::GameScreen, 1> onlyTheCross{app::gameScreens().front()};
    QCOMPARE(onlyTheCross.front().kind, engine::GameKind::Cross);
    const auto games = app::playableGames(engine::allGames(), onlyTheCross);
    QCOMPARE(games.size(), std::size_t(1));
    QCOMPARE(games.front()->kind, engine::GameKind::Cross);
    QCOMPARE(app::screenOf(engine::GameKind::Question, onlyTheCross), nullptr);
    QVERIFY(app::screenOf(engine::GameKind::Question));
  }

  void escapeEndsTheQuestionGame() {
    QWidget* quest = open(QStringLiteral("question"));
    auto* setup = apptest::visibleWindow(QStringLiteral("frmTypQ"));
    QVERIFY(setup);
    QTest::keyClick(setup, Qt::Key_Escape);  // the setup has its own ways, not this one
    QVERIFY(program().gameScreen() == quest);
    quest->show();
    quest->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(quest));
    QTest::keyClick(quest, Qt::Key_Escape);
    QVERIFY(backOnTheMenu());
  }
};

QTEST_MAIN(MenuBarTest)
#include "MenuBarTest.moc"
