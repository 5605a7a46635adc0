#include "journalview/StatisticsPage.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <compare>

#include "engine/GameDescription.h"
#include "journalview/ChartModule.h"
#include "windows/DisplayText.h"
#include "windows/ReadingExport.h"
#include "windows/SavedNotice.h"
#include "windows/SpreadPicture.h"
#include "windows/WindowPlacement.h"

namespace journalview {

namespace {

enum Column { Number, Name, Drawn, Complements, OfTheDay, Total, Games, Chance };

constexpr int kSortKey = Qt::UserRole;
constexpr int kCardKey = Qt::UserRole + 1;

// A cell that sorts by the value it holds under kSortKey when it has one (the numbers and the
// shares), else by its text as French orders it; cells alike by their card's number, so that
// the rows keep one order however often they are counted again.
class SortedCell : public QTableWidgetItem {
 public:
  SortedCell(const QString& text, int card) : QTableWidgetItem(text) { setData(kCardKey, card); }
  bool operator<(const QTableWidgetItem& other) const override {
    const QVariant mine = data(kSortKey);
    const std::partial_ordering order =
        mine.isValid() ? mine.toDouble() <=> other.data(kSortKey).toDouble()
                       : QString::localeAwareCompare(text(), other.text()) <=> 0;
    if (order != 0) return order < 0;
    return data(kCardKey).toInt() < other.data(kCardKey).toInt();
  }
};

QTableWidgetItem* numberCell(double value, const QString& shown, int card) {
  auto* cell = new SortedCell(shown, card);
  cell->setData(kSortKey, value);
  cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return cell;
}

QTableWidgetItem* countCell(int value, int card) {
  return numberCell(value, QString::number(value), card);
}

QTableWidgetItem* shareCell(double share, int card) {
  return numberCell(
      share, QLocale(QLocale::French).toString(share * 100, 'f', 1) + QStringLiteral(" %"), card);
}

constexpr int kPairsShown = 5;

// What the journal window's frame, margins and the splitter's handle take of a screen's width, and
// the width below which the table is no use (its numbers and names).
constexpr int kWindowEdges = 60;
constexpr int kLeastTableWidth = 200;

// The count axis's step: 1, 2 or 5 times a power of ten, the smallest that marks `highest` in five
// steps at most.
int wholeStep(int highest) {
  for (int power = 1;; power *= 10) {
    for (const int step : {power, 2 * power, 5 * power}) {
      if (highest <= 5 * step) return step;
    }
  }
}

const QString kChanceExplained = QStringLiteral(
    "Par hasard (%) : la part des parties où la lame serait venue si le hasard seul choisissait "
    "les lames, d’après le nombre de lames que chaque partie a tirées et celles que ses réponses "
    "ont posées. Une lame venue bien plus souvent que cette part revient plus que le hasard ne le "
    "voudrait.");

}  // namespace

QString cardLabel(const journal::CardCount& count) {
  const QString number = QStringLiteral("Lame %1").arg(count.card);
  return count.name.empty() ? number
                            : number + QStringLiteral(" : ") + QString::fromStdString(count.name);
}

StatisticsPage::StatisticsPage(CardNames names, QWidget* parent)
    : QWidget(parent), names_(std::move(names)) {
  setObjectName(QStringLiteral("statistics"));
  table_ = new QTableWidget(journal::kStatisticsCards,
                            static_cast<int>(journal::kStatisticsColumns.size()));
  table_->setObjectName(QStringLiteral("cardTable"));
  table_->setAccessibleName(QStringLiteral("Statistiques des lames"));
  QStringList titles;
  for (const char* title : journal::kStatisticsColumns) titles << QString::fromUtf8(title);
  table_->setHorizontalHeaderLabels(titles);
  table_->horizontalHeaderItem(Games)->setToolTip(
      QStringLiteral("Part des parties comptées où la lame est venue"));
  table_->horizontalHeaderItem(OfTheDay)->setToolTip(
      QStringLiteral("Fois où la lame a été la Lame du jour"));
  table_->horizontalHeaderItem(Chance)->setToolTip(kChanceExplained);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setWordWrap(false);
  // In card order until the player chooses another.
  table_->horizontalHeader()->setSortIndicator(Number, Qt::AscendingOrder);

  chart_ = makeStatisticsChart(QStringLiteral("Lames venues, en tout"),
                               QStringLiteral("Graphique des lames venues"));

  auto* pairsTitle =
      new QLabel(QStringLiteral("Les cinq paires de lames vues le plus souvent "
                                "ensemble"));
  pairs_ = new QListWidget;
  pairs_->setObjectName(QStringLiteral("pairs"));
  pairs_->setAccessibleName(pairsTitle->text());
  pairs_->setFixedHeight(pairs_->fontMetrics().lineSpacing() * kPairsShown +
                         2 * pairs_->frameWidth() + 4);
  save_ = new QPushButton(QStringLiteral("Enregistrer les statistiques…"));
  save_->setObjectName(QStringLiteral("saveStatistics"));
  connect(save_, &QPushButton::clicked, this, &StatisticsPage::askAndSave);

  auto* chanceExplained = new QLabel(kChanceExplained);
  chanceExplained->setObjectName(QStringLiteral("chanceExplained"));
  chanceExplained->setWordWrap(true);
  auto* splitter = new QSplitter;
  splitter->addWidget(table_);
  if (chart_) splitter->addWidget(chart_);
  splitter->setSizes({560, 480});
  auto* counted = new QWidget;
  auto* countedLayout = new QVBoxLayout(counted);
  countedLayout->setContentsMargins(0, 0, 0, 0);
  countedLayout->addWidget(splitter, 1);
  // Under the table and the chart, as wide as the page, so that it takes few lines.
  countedLayout->addWidget(chanceExplained);
  countedLayout->addWidget(pairsTitle);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(pairs_, 1);
  bottom->addWidget(save_, 0, Qt::AlignBottom);
  countedLayout->addLayout(bottom);

  nothing_ = new QLabel;
  nothing_->setObjectName(QStringLiteral("nothingCounted"));
  nothing_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  nothing_->setContentsMargins(0, 40, 0, 0);
  stack_ = new QStackedWidget;
  stack_->addWidget(counted);
  stack_->addWidget(nothing_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(stack_);
}

void StatisticsPage::setStatistics(journal::CardStatistics statistics, const QString& nothing) {
  statistics_ = std::move(statistics);
  for (journal::CardCount& count : statistics_.cards) count.name = names_(count.card);
  nothing_->setText(nothing);
  stack_->setCurrentIndex(statistics_.games > 0 ? 0 : 1);
  save_->setEnabled(statistics_.games > 0);
  // The chart first: its least width, its labels' own, leaves the table the rest.
  fillChart();
  fillTable();
  fillPairs();
}

void StatisticsPage::fillTable() {
  // Filled unsorted, so that each row stays whole, then sorted again as the player chose.
  const int sortedBy = table_->horizontalHeader()->sortIndicatorSection();
  const Qt::SortOrder order = table_->horizontalHeader()->sortIndicatorOrder();
  table_->setSortingEnabled(false);
  for (int row = 0; row < journal::kStatisticsCards; ++row) {
    const journal::CardCount& count = statistics_.cards[static_cast<std::size_t>(row)];
    const int card = count.card;
    table_->setItem(row, Number, countCell(card, card));
    table_->setItem(row, Name, new SortedCell(QString::fromStdString(count.name), card));
    table_->setItem(row, Drawn, countCell(count.drawn, card));
    table_->setItem(row, Complements, countCell(count.complements, card));
    table_->setItem(row, OfTheDay, countCell(count.ofTheDay, card));
    table_->setItem(row, Total, countCell(count.total(), card));
    table_->setItem(row, Games, shareCell(count.shareOfGames, card));
    table_->setItem(row, Chance, shareCell(count.shareByChance, card));
  }
  table_->setSortingEnabled(true);
  table_->sortByColumn(sortedBy, order);
  // Once filled: fitting the columns to each cell as it is set would take far longer.
  table_->resizeColumnsToContents();
  // Wide enough to show every column whole, the chart taking the rest, where the screen has room
  // for both in the nine tenths of its work area that the journal window opens in; on a narrow
  // screen (or a large scale) the table scrolls sideways, so that the window still fits and the
  // chart keeps its least width.
  const int whole = table_->horizontalHeader()->length() + 2 * table_->frameWidth() +
                    table_->verticalScrollBar()->sizeHint().width();
  const int room = windows::workArea(this).width() * 9 / 10 -
                   (chart_ ? chart_->minimumWidth() : 0) - kWindowEdges;
  table_->setMinimumWidth(std::clamp(room, kLeastTableWidth, whole));
}

void StatisticsPage::fillChart() {
  // Each bar the card's total, in the colour of each game for what came up in it.
  ChartBars bars;
  std::vector<ChartStack> stacks;
  for (const engine::GameDescription* game : engine::allGames()) {
    stacks.push_back({windows::toQString(game->name), windows::tableColour(game->kind), {}});
  }
  // From the last card to the first: the axis lays its first category at the bottom, and the
  // first card stands at the top, as in the table.
  for (auto card = statistics_.cards.rbegin(); card != statistics_.cards.rend(); ++card) {
    const journal::CardCount& count = *card;
    for (std::size_t game = 0; game < stacks.size(); ++game) {
      stacks[game].values << count.inGame[game];
    }
    bars.categories << cardLabel(count);
    bars.highest = std::max(bars.highest, count.total());
  }
  bars.stacks = std::move(stacks);
  bars.step = wholeStep(bars.highest);
  showStatisticsChart(chart_, bars);
}

void StatisticsPage::fillPairs() {
  pairs_->clear();
  const auto& cards = statistics_.cards;
  for (const journal::CardPair& pair : statistics_.pairs) {
    pairs_->addItem(
        QStringLiteral("%1 et %2 — %3 %4")
            .arg(cardLabel(cards[static_cast<std::size_t>(pair.first - 1)]),
                 cardLabel(cards[static_cast<std::size_t>(pair.second - 1)]))
            .arg(pair.games)
            .arg(pair.games == 1 ? QStringLiteral("partie") : QStringLiteral("parties")));
  }
}

void StatisticsPage::askAndSave() {
  if (statistics_.games == 0) return;
  const QString title = QStringLiteral("Enregistrer les statistiques");
  QString path = QFileDialog::getSaveFileName(
      this, title,
      QDir(windows::savingFolder())
          .filePath(QStringLiteral("Statistiques du %1.csv")
                        .arg(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")))),
      QStringLiteral("Tableau CSV (*.csv)"), nullptr, QFileDialog::DontUseNativeDialog);
  if (path.isEmpty()) return;
  if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) path += QStringLiteral(".csv");
  if (!windows::saveReadingAsText(path,
                                  QString::fromStdString(journal::statisticsCsv(statistics_)))) {
    QMessageBox::warning(this, title,
                         QStringLiteral("Le fichier « %1 » ne peut pas être écrit.").arg(path));
    return;
  }
  windows::showSavedNotice(window(), path);
}

}  // namespace journalview
