#include "menus/MenuBar.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <utility>

#include "menus/GameSizeMenu.h"
#include "menus/GlobalMenu.h"
#include "windows/DisplayText.h"
#include "windows/GameActions.h"

namespace menus {

namespace {

const QString kDesignAreaName = QStringLiteral("designArea");

// The application's style, with Alt alone reaching the menu bar as it does on other desktops
// (Qt's Fusion style leaves it out).
class AltReachesBar : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

QStyle* barStyle() {
  static QPointer<AltReachesBar> style;
  if (!style) {
    style = new AltReachesBar;
    style->setParent(QCoreApplication::instance());
  }
  return style;
}

// Enables `action` while `button` is not hidden, and presses the button when triggered.
class FollowsButton : public QObject {
 public:
  FollowsButton(QAction* action, QPushButton* button) : QObject(action), action_(action) {
    button->installEventFilter(this);
    action->setEnabled(!button->isHidden());
    connect(action, &QAction::triggered, button, &QPushButton::click);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShowToParent) action_->setEnabled(true);
    if (event->type() == QEvent::HideToParent) action_->setEnabled(false);
    return QObject::eventFilter(watched, event);
  }

 private:
  QAction* action_;
};

QAction* disabledAction(QObject* parent, const QString& text) {
  auto* action = new QAction(text, parent);
  action->setEnabled(false);
  return action;
}

std::vector<const engine::GameDescription*>& games() {
  static std::vector<const engine::GameDescription*> listed(engine::allGames().begin(),
                                                            engine::allGames().end());
  return listed;
}

void fillGameMenu(QMenu* menu, QWidget* window, const WindowOffer& offer) {
  if (offer.games.isEmpty()) {
    menu->addAction(disabledAction(window, QStringLiteral("Les &Cartes")));
    for (const engine::GameDescription* game : listedGames()) {
      menu->addAction(disabledAction(window, windows::toQString(game->menuEntry)));
    }
  } else {
    menu->addActions(offer.games);
  }
  menu->addSeparator();
  if (offer.wayOut) {
    auto* back = new QAction(QStringLiteral("&Retour au menu"), window);
    back->setShortcut(Qt::Key_Escape);
    new FollowsButton(back, offer.wayOut);
    window->addAction(back);
    menu->addAction(back);
  }
  menu->addAction(offer.lay ? offer.lay
                            : disabledAction(window, QStringLiteral("&Poser mes lames…")));
  if (offer.quit) {
    menu->addSeparator();
    menu->addAction(offer.quit);
  }
}

// The height the bar takes in its window: none when the global menu shows it.
int heightIn(const QMenuBar* bar) {
  return bar->isNativeMenuBar() ? 0 : bar->sizeHint().height();
}

// Screen readers learn of a menu's item from the one accessible that Qt keeps for its action,
// made for the first menu that showed it; an action that several menus share (every window's
// bar and context menu) is told afresh as the item of `menus`, the ones shown now.
void exposeItemsOf(const QList<QMenu*>& menus) {
  if (!QAccessible::isActive()) return;
  for (QMenu* menu : menus) {
    for (QAction* action : menu->actions()) {
      if (QAccessibleInterface* item = QAccessible::queryAccessibleInterface(action)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
      }
    }
  }
}

QList<QMenu*> menusOf(const QMenuBar* bar) {
  QList<QMenu*> menus;
  for (QAction* title : bar->actions()) {
    if (title->menu()) menus << title->menu();
  }
  return menus;
}

void showContextMenu(QWidget* window, QMenuBar* bar, const QPoint& place) {
  windows::GameActions::shared().askNoteOffer();
  QMenu menu(window);
  menu.setToolTipsVisible(true);
  for (QAction* title : bar->actions()) {
    if (!title->menu()) continue;
    if (!menu.isEmpty()) menu.addSeparator();
    menu.addActions(title->menu()->actions());
  }
  exposeItemsOf({&menu});
  menu.exec(window->mapToGlobal(place));
  exposeItemsOf(menusOf(bar));
}

}  // namespace

void listGames(std::vector<const engine::GameDescription*> listed) {
  games() = std::move(listed);
}

const std::vector<const engine::GameDescription*>& listedGames() {
  return games();
}

QWidget* makeDesignArea(QWidget* window) {
  auto* area = new QWidget(window);
  area->setObjectName(kDesignAreaName);
  return area;
}

QWidget* designArea(QWidget* window) {
  auto* area = window->findChild<QWidget*>(kDesignAreaName, Qt::FindDirectChildrenOnly);
  return area ? area : window;
}

QMenuBar* menuBar(QWidget* window) {
  return window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

QMenuBar* addMenuBar(QWidget* window, QWidget* area, QSize designSize, const WindowOffer& offer) {
  const windows::GameActions& actions = windows::GameActions::shared();
  auto* bar = new QMenuBar(window);
  bar->setStyle(barStyle());
  // The bar keeps the desktop's colours whatever the window's design colours.
  QPalette palette = QApplication::palette();
  palette.setResolveMask(~QPalette::ResolveMask(0));
  bar->setPalette(palette);
  bar->setNativeMenuBar(GlobalMenu::shared().available());

  fillGameMenu(bar->addMenu(QStringLiteral("&Jeu")), window, offer);
  QMenu* journal = bar->addMenu(QStringLiteral("J&ournal"));
  journal->addActions({actions.journal(), actions.statistics(), actions.addNote()});
  journal->addSeparator();
  journal->addActions({actions.saveReading(), actions.printReading()});
  journal->addSeparator();
  journal->addActions({actions.exportJournal(), actions.importJournal()});
  journal->addSeparator();
  journal->addAction(actions.keepReadings());
  // A disabled "Ajouter une note…" says why in its tooltip.
  journal->setToolTipsVisible(true);
  QObject::connect(journal, &QMenu::aboutToShow, journal,
                   [] { windows::GameActions::shared().askNoteOffer(); });
  QMenu* display = bar->addMenu(QStringLiteral("&Affichage"));
  display->addActions({actions.largerText(), actions.smallerText(), actions.normalText()});
  display->addSeparator();
  addGameSizeMenu(*display);
  QMenu* help = bar->addMenu(QStringLiteral("A&ide"));
  help->addActions({actions.help(), actions.keys()});
  help->addSeparator();
  help->addActions({actions.about(), actions.aboutQt()});
  actions.offerKeys(window);
  exposeItemsOf(menusOf(bar));

  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(bar);
  layout->addWidget(area, 1);
  if (!(window->windowState() & Qt::WindowMaximized)) {
    window->resize(designSize.width(), designSize.height() + heightIn(bar));
  }

  // F10 opens the first menu; from there the arrows go through the bar.
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
  QObject::connect(f10, &QShortcut::activated, bar, [bar] {
    if (!bar->isNativeMenuBar()) bar->setActiveAction(bar->actions().value(0));
  });

  window->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(window, &QWidget::customContextMenuRequested, bar,
                   [window, bar](const QPoint& place) { showContextMenu(window, bar, place); });

  // The window keeps its designed client area when the bar goes into the desktop's or back.
  QObject::connect(&GlobalMenu::shared(), &GlobalMenu::availabilityChanged, bar,
                   [window, bar](bool available) {
                     const int before = heightIn(bar);
                     bar->setNativeMenuBar(available);
                     if (!(window->windowState() & Qt::WindowMaximized)) {
                       window->resize(window->width(), window->height() - before + heightIn(bar));
                     }
                   });
  return bar;
}

}  // namespace menus
