#include "windows/GameSizeMenu.h"

#include <QMenu>

namespace windows {

// No size is offered yet: the submenu shows, disabled.
QMenu* addGameSizeMenu(QMenu& parent) {
  QMenu* sizes = parent.addMenu(QStringLiteral("&Taille du jeu"));
  sizes->setEnabled(false);
  return sizes;
}

}  // namespace windows
