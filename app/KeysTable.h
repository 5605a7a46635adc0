#pragma once
// "Raccourcis clavier": every key of the game in a table, those of the menus' actions read from
// the actions themselves.

#include <QList>
#include <QPair>
#include <QString>

class QWidget;

namespace app {

// Each key with what it does, in the order the table shows them.
QList<QPair<QString, QString>> gameKeys();
// Opens the table in a window of its own; it deletes itself when closed.
QWidget* showKeysTable();

}  // namespace app
