#pragma once
// The journal window's page "Statistiques": for the games counted, a table of the 27 cards (how
// often each came up drawn, as a complement, as the day's card and in all, the share of games it
// came up in beside the share chance alone gives), sortable by any column and read by screen
// readers row by row under its column titles, "Par hasard (%)" explained in its title's tooltip and
// in a line under the table; a bar chart of the totals, each card named on its bar however low the
// window (the chart scrolls then), each bar in the colours of the games it came up in, the counts
// in whole steps; the five pairs of cards seen together most often. Every card is named as the
// knowledge base names it, also those that never came up. "Enregistrer les statistiques…" saves the
// table as CSV. With no game counted, the page says so.

#include <QWidget>
#include <functional>
#include <string>

#include "journal/CardStatistics.h"

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace journalview {

// The name of card `card` (1 to 27), as the knowledge base gives it.
using CardNames = std::function<std::string(int card)>;

class StatisticsPage : public QWidget {
  Q_OBJECT
 public:
  explicit StatisticsPage(CardNames names, QWidget* parent = nullptr);

  // Shows `statistics`, every card named by the page's names; `nothing` is said in their place
  // when they count no game.
  void setStatistics(journal::CardStatistics statistics, const QString& nothing);
  // Asks where to save the table, in the documents folder, and saves it as CSV.
  void askAndSave();

 private:
  void fillTable();
  void fillChart();
  void fillPairs();

  CardNames names_;
  journal::CardStatistics statistics_;
  QStackedWidget* stack_;
  QLabel* nothing_;
  QTableWidget* table_;
  QWidget* chart_;  // nullptr when the chart module cannot be loaded
  QListWidget* pairs_;
  QPushButton* save_;
};

// The name a card goes by on the page: "Lame 7 : Le Voyage", "Lame 7" when it has no name.
QString cardLabel(const journal::CardCount& count);

}  // namespace journalview
