// The statistics of the games kept: small journals written here and counted by hand (drawn cards,
// complements, games, the share by chance, the pairs), and the journal window's page
// "Statistiques": every card named by the knowledge base, the search, sorting, what a screen
// reader reads, the share by chance explained, the chart (each card's label shown, whole counts
// on its axis; also run on a 1366×768 screen, and there at a scale of 2), the CSV file read back,
// the empty page, and a picture of the page at a scale of 2 in the build folder.

#include <QAccessible>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QValueAxis>
#include <QtTest>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Fixtures.h"
#include "QtTestSupport.h"
#include "journal/CardStatistics.h"
#include "journal/JournalFile.h"
#include "journal/JournalStore.h"
#include "journalview/JournalWindow.h"
#include "journalview/StatisticsPage.h"

namespace {

using engine::GameKind;
using engine::GameRecord;
using Games = std::vector<GameRecord>;

// Our own names for the 27 cards, for the pictures.
const std::vector<std::string> kNames{
    "La Santé",  "Le Pont",   "Le Sage",  "La Roue",   "Le Soleil", "La Lune",  "Le Voyage",
    "La Tour",   "Le Fou",    "La Femme", "Le Monde",  "La Mort",   "Le Juge",  "La Clef",
    "Le Masque", "La Reine",  "Le Roi",   "La Source", "Le Puits",  "La Harpe", "Le Miroir",
    "La Forge",  "Le Navire", "La Plume", "Le Jardin", "La Porte",  "Le Chemin"};

QPixmap noPictures(const std::string&) {
  return {};
}

// The knowledge base's names for the window.
std::string ourNames(int card) {
  return kNames[static_cast<std::size_t>(card - 1)];
}

engine::ShownCard shown(int position, int card) {
  const std::string number = (card < 10 ? "0" : "") + std::to_string(card);
  return {position, number, kNames[static_cast<std::size_t>(card - 1)]};
}

// A Cross: its cards at 1 to 5, then complements as {position, card}.
GameRecord cross(std::vector<int> cards, std::vector<std::pair<int, int>> complements = {},
                 std::string text = "Un matin clair.") {
  GameRecord game{GameKind::Cross, "2024-05-01 14:03:27", {}, {}, {{"La Synthèse", text}}};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    game.cards.push_back(shown(static_cast<int>(i) + 1, cards[i]));
  }
  for (auto [position, card] : complements) game.cards.push_back(shown(position, card));
  return game;
}

// La Lame du jour: its one card.
GameRecord dayCard(int card) {
  return {GameKind::DayCard,
          "2024-05-03 08:00:00",
          {},
          {shown(1, card)},
          {{"La Lame du jour.", "Un jour clair."}}};
}

// A Question game: its upper cards at 1 to 3, its drawn cards from 4 on (five, or ten when
// "Tirage" was pressed twice), then complements as {position, card}.
GameRecord question(std::vector<std::pair<int, int>> upper, std::vector<int> drawn,
                    std::vector<std::pair<int, int>> complements = {}) {
  GameRecord game{GameKind::Question,
                  "2024-05-02 09:00:00",
                  {"Féminin", "Un procès", upper.size() == 3 ? "Marié" : "Célibataire"},
                  {},
                  {{"Explication des Lames", "Une malle bouclée."}}};
  for (auto [position, card] : upper) game.cards.push_back(shown(position, card));
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    game.cards.push_back(shown(static_cast<int>(i % 5) + 4, drawn[i]));
  }
  for (auto [position, card] : complements) game.cards.push_back(shown(position, card));
  return game;
}

// What a card is expected to show: its number, drawn, complements, games, share by chance.
struct Expected {
  int card;
  int drawn;
  int complements;
  int games;
  double chance;
  int ofTheDay = 0;
};

// A scratch folder for the journal, its settings and a home with a documents folder.
struct Scratch {
  Scratch()
      : home((scratch.path() / "home").string()),
        data_("XDG_DATA_HOME", (scratch.path() / "data").c_str()),
        config_("XDG_CONFIG_HOME", (scratch.path() / "config").c_str()),
        home_("HOME", home.c_str()) {
    QDir().mkpath(QString::fromStdString(home + "/Documents"));
  }
  std::unique_ptr<journal::JournalStore> store(const Games& games) const {
    auto made = std::make_unique<journal::JournalStore>(journal::defaultJournalFile(),
                                                        [](const engine::Problem&) {});
    for (const GameRecord& game : games) made->add(game);
    return made;
  }
  testsupport::ScratchDirectory scratch;
  std::string home;
  testsupport::EnvironmentVariable data_;
  testsupport::EnvironmentVariable config_;
  testsupport::EnvironmentVariable home_;
};

QTableWidget* tableOf(QWidget* window) {
  return window->findChild<QTableWidget*>(QStringLiteral("cardTable"));
}

// The table as the window shows it: each row's cells' texts.
QList<QStringList> rowsOf(QTableWidget* table) {
  QList<QStringList> rows;
  for (int row = 0; row < table->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) {
      cells << table->item(row, column)->text();
    }
    rows << cells;
  }
  return rows;
}

// `share` as the table shows it: "18,5 %".
QString shareText(double share) {
  return QLocale(QLocale::French).toString(share * 100, 'f', 1) + QStringLiteral(" %");
}

// The games of the window's pictures: a mixed journal of a few weeks.
Games aFewWeeks() {
  Games games;
  for (int n = 0; n < 24; ++n) {
    const auto card = [n](int k) { return (n * 7 + k * 5) % 27 + 1; };
    if (n % 3 == 0) {
      games.push_back(question({{1, 2}, {2, 25}}, {card(1), card(2), card(3), card(4), card(5)}));
    } else {
      games.push_back(cross({card(1), card(2), card(3), card(4), card(5)}, {{8, card(6)}}));
    }
  }
  return games;
}

// Many Crosses: totals in the tens.
Games aSeason() {
  Games games;
  for (int n = 0; n < 150; ++n) {
    const auto card = [n](int k) { return (n * 11 + k * 5) % 27 + 1; };
    games.push_back(cross({card(1), card(2), card(3), card(4), card(5)}));
  }
  return games;
}

// The journal window over `store`, shown at its preferred size on its page "Statistiques".
std::unique_ptr<journalview::JournalWindow> statisticsShown(journal::JournalStore& store) {
  auto window = std::make_unique<journalview::JournalWindow>(store, noPictures, ourNames);
  window->resize(1100, 820);
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) qWarning("the window is not shown");
  window->showStatistics();
  return window;
}

// The texts the chart's scene shows, each with its place in the scene.
QList<std::pair<QString, QRectF>> shownTexts(QChartView* view) {
  QList<std::pair<QString, QRectF>> texts;
  for (QGraphicsItem* item : view->scene()->items()) {
    auto* text = dynamic_cast<QGraphicsTextItem*>(item);
    if (text && text->isVisible() && !text->toPlainText().isEmpty()) {
      texts.push_back({text->toPlainText(), text->sceneBoundingRect()});
    }
  }
  return texts;
}

}  // namespace

Q_DECLARE_METATYPE(Games)
Q_DECLARE_METATYPE(std::vector<Expected>)
Q_DECLARE_METATYPE(std::vector<journal::CardPair>)

class StatisticsTest : public QObject {
  Q_OBJECT

 private slots:
  void countsOfSmallJournals_data();
  void countsOfSmallJournals();
  void countsEachGameApart();
  void spreadsAreTheKeptCardsNewestFirst();
  void theSearchChoosesTheGamesCounted();
  void sortsByAnyColumn_data();
  void sortsByAnyColumn();
  void screenReadersReadRowByRowUnderTheTitles();
  void tableNamesEveryCard_data();
  void tableNamesEveryCard();
  void chanceShareIsExplained();
  void chartHasTheTwentySevenCardsNamed();
  void chartLabelsEveryCardInWholeSteps_data();
  void chartLabelsEveryCardInWholeSteps();
  void savedCsvReadsBack();
  void nothingKeptIsSaid();
  void pictureOfThePageAtScaleTwo();
};

void StatisticsTest::countsOfSmallJournals_data() {
  QTest::addColumn<Games>("games");
  QTest::addColumn<std::vector<Expected>>("expected");
  QTest::addColumn<double>("othersChance");  // the share by chance of the cards not listed
  QTest::addColumn<std::vector<journal::CardPair>>("pairs");

  QTest::newRow("one Cross: five cards among 27")
      << Games{cross({5, 12, 3, 7, 9})}
      << std::vector<Expected>{{5, 1, 0, 1, 5. / 27},
                               {12, 1, 0, 1, 5. / 27},
                               {3, 1, 0, 1, 5. / 27},
                               {7, 1, 0, 1, 5. / 27},
                               {9, 1, 0, 1, 5. / 27}}
      << 5. / 27
      << std::vector<journal::CardPair>{{3, 5, 1}, {3, 7, 1}, {3, 9, 1}, {3, 12, 1}, {5, 7, 1}};
  QTest::newRow("a Cross with two complements: seven cards among 27")
      << Games{cross({5, 12, 3, 7, 9}, {{6, 14}, {10, 1}})}
      << std::vector<Expected>{{1, 0, 1, 1, 7. / 27}, {3, 1, 0, 1, 7. / 27}, {5, 1, 0, 1, 7. / 27},
                               {7, 1, 0, 1, 7. / 27}, {9, 1, 0, 1, 7. / 27}, {12, 1, 0, 1, 7. / 27},
                               {14, 0, 1, 1, 7. / 27}}
      << 7. / 27
      << std::vector<journal::CardPair>{{1, 3, 1}, {1, 5, 1}, {1, 7, 1}, {1, 9, 1}, {1, 12, 1}};
  QTest::newRow("a married Question game: thirteen among the 24 its setup leaves")
      << Games{question(
             {{1, 2}, {2, 25}, {3, 10}}, {7, 8, 11, 13, 15},
             {{9, 16}, {10, 17}, {11, 18}, {12, 19}, {13, 20}, {14, 21}, {15, 22}, {16, 23}})}
      << std::vector<Expected>{{2, 0, 0, 0, 0.},        {25, 0, 0, 0, 0.},
                               {10, 0, 0, 0, 0.},       {7, 1, 0, 1, 13. / 24},
                               {15, 1, 0, 1, 13. / 24}, {16, 0, 1, 1, 13. / 24},
                               {23, 0, 1, 1, 13. / 24}, {8, 1, 0, 1, 13. / 24},
                               {11, 1, 0, 1, 13. / 24}, {13, 1, 0, 1, 13. / 24},
                               {17, 0, 1, 1, 13. / 24}, {18, 0, 1, 1, 13. / 24},
                               {19, 0, 1, 1, 13. / 24}, {20, 0, 1, 1, 13. / 24},
                               {21, 0, 1, 1, 13. / 24}, {22, 0, 1, 1, 13. / 24}}
      << 13. / 24
      << std::vector<journal::CardPair>{{7, 8, 1}, {7, 11, 1}, {7, 13, 1}, {7, 15, 1}, {7, 16, 1}};
  QTest::newRow("a Question game drawn twice: the cards of both draws, once each")
      << Games{question({{1, 1}, {2, 26}}, {3, 4, 5, 6, 7, 3, 8, 9, 10, 11})}
      << std::vector<Expected>{{1, 0, 0, 0, 0.},       {26, 0, 0, 0, 0.},     {3, 2, 0, 1, 9. / 25},
                               {4, 1, 0, 1, 9. / 25},  {5, 1, 0, 1, 9. / 25}, {6, 1, 0, 1, 9. / 25},
                               {7, 1, 0, 1, 9. / 25},  {8, 1, 0, 1, 9. / 25}, {9, 1, 0, 1, 9. / 25},
                               {10, 1, 0, 1, 9. / 25}, {11, 1, 0, 1, 9. / 25}}
      << 9. / 25
      << std::vector<journal::CardPair>{{3, 4, 1}, {3, 5, 1}, {3, 6, 1}, {3, 7, 1}, {3, 8, 1}};
  // The Cross gives each card 5/27; the single player's game 5/25, but never its cards 2 and 25.
  QTest::newRow("mixed: a Cross and a single player's game")
      << Games{cross({5, 12, 3, 7, 9}), question({{1, 2}, {2, 25}}, {5, 12, 20, 21, 22})}
      << std::vector<Expected>{{2, 0, 0, 0, (5. / 27) / 2},
                               {25, 0, 0, 0, (5. / 27) / 2},
                               {5, 2, 0, 2, (5. / 27 + 5. / 25) / 2},
                               {12, 2, 0, 2, (5. / 27 + 5. / 25) / 2},
                               {3, 1, 0, 1, (5. / 27 + 5. / 25) / 2},
                               {7, 1, 0, 1, (5. / 27 + 5. / 25) / 2},
                               {9, 1, 0, 1, (5. / 27 + 5. / 25) / 2},
                               {20, 1, 0, 1, (5. / 27 + 5. / 25) / 2},
                               {21, 1, 0, 1, (5. / 27 + 5. / 25) / 2},
                               {22, 1, 0, 1, (5. / 27 + 5. / 25) / 2}}
      << (5. / 27 + 5. / 25) / 2
      << std::vector<journal::CardPair>{{5, 12, 2}, {3, 5, 1}, {3, 7, 1}, {3, 9, 1}, {3, 12, 1}};
  QTest::newRow("three Crosses: a pair seen thrice, fewer than five pairs")
      << Games{cross({4, 6}), cross({4, 6}), cross({6, 4})}
      << std::vector<Expected>{{4, 3, 0, 3, 2. / 27}, {6, 3, 0, 3, 2. / 27}} << 2. / 27
      << std::vector<journal::CardPair>{{4, 6, 3}};
  // The day's card in its own column, one card among 27 a day; beside a Cross's cards.
  QTest::newRow("days' cards and a Cross")
      << Games{dayCard(5), dayCard(5), dayCard(12), cross({5, 12, 3, 7, 9})}
      << std::vector<Expected>{{5, 1, 0, 3, (3. / 27 + 5. / 27) / 4, 2},
                               {12, 1, 0, 2, (3. / 27 + 5. / 27) / 4, 1},
                               {3, 1, 0, 1, (3. / 27 + 5. / 27) / 4},
                               {7, 1, 0, 1, (3. / 27 + 5. / 27) / 4},
                               {9, 1, 0, 1, (3. / 27 + 5. / 27) / 4}}
      << (3. / 27 + 5. / 27) / 4
      << std::vector<journal::CardPair>{{3, 5, 1}, {3, 7, 1}, {3, 9, 1}, {3, 12, 1}, {5, 7, 1}};
}

void StatisticsTest::countsOfSmallJournals() {
  QFETCH(Games, games);
  QFETCH(std::vector<Expected>, expected);
  QFETCH(double, othersChance);
  QFETCH(std::vector<journal::CardPair>, pairs);
  Scratch scratch;
  const auto store = scratch.store(games);
  const journal::CardStatistics statistics = journal::countCards(store->spreads(""));
  QCOMPARE(statistics.games, static_cast<int>(games.size()));
  const double counted = static_cast<double>(games.size());
  for (const journal::CardCount& count : statistics.cards) {
    Expected wanted{count.card, 0, 0, 0, othersChance};
    for (const Expected& listed : expected) {
      if (listed.card == count.card) wanted = listed;
    }
    const QByteArray card = QByteArray::number(count.card);
    QVERIFY2(count.drawn == wanted.drawn, card);
    QVERIFY2(count.complements == wanted.complements, card);
    QVERIFY2(count.ofTheDay == wanted.ofTheDay, card);
    QVERIFY2(count.total() == wanted.drawn + wanted.complements + wanted.ofTheDay, card);
    QVERIFY2(count.games == wanted.games, card);
    QVERIFY2(qFuzzyCompare(1 + count.shareOfGames, 1 + wanted.games / counted), card);
    QVERIFY2(qFuzzyCompare(1 + count.shareByChance, 1 + wanted.chance), card);
    QVERIFY2(count.name == (count.games > 0 ? kNames[static_cast<std::size_t>(count.card - 1)]
                                            : std::string()),
             card);
  }
  QCOMPARE(statistics.pairs, pairs);
}

// Each card's count in each game, in the games' order: the Question game's own under its own,
// its upper cards nowhere.
void StatisticsTest::countsEachGameApart() {
  const Games games{cross({5, 12, 3, 7, 9}, {{6, 20}}),
                    question({{1, 2}, {2, 25}}, {5, 12, 20, 21, 22}, {{9, 3}, {12, 4}})};
  const journal::CardStatistics statistics = journal::countCards(games);
  const std::size_t inCross = engine::gameOrder(GameKind::Cross);
  const std::size_t inQuestion = engine::gameOrder(GameKind::Question);
  QVERIFY(inCross != inQuestion);
  // card, in the Cross, in the Question game
  for (const auto& [card, crossCount, questionCount] :
       std::vector<std::tuple<int, int, int>>{{5, 1, 1},
                                              {3, 1, 1},
                                              {20, 1, 1},
                                              {7, 1, 0},
                                              {21, 0, 1},
                                              {4, 0, 1},
                                              {2, 0, 0},
                                              {25, 0, 0}}) {
    const journal::CardCount& count = statistics.cards[static_cast<std::size_t>(card - 1)];
    const QByteArray name = QByteArray::number(card);
    QVERIFY2(count.inGame[inCross] == crossCount, name);
    QVERIFY2(count.inGame[inQuestion] == questionCount, name);
    int all = 0;
    for (const int each : count.inGame) all += each;
    QVERIFY2(all == count.total(), name);
  }
}

void StatisticsTest::spreadsAreTheKeptCardsNewestFirst() {
  Scratch scratch;
  const Games games{cross({5, 12, 3, 7, 9}, {{8, 27}}),
                    question({{1, 2}, {2, 25}, {3, 10}}, {7, 8, 11, 13, 15}, {{9, 16}, {16, 23}})};
  const auto store = scratch.store(games);
  const Games read = store->spreads("");
  QCOMPARE(read.size(), std::size_t(2));
  for (std::size_t i = 0; i < read.size(); ++i) {
    const GameRecord& kept = games[games.size() - 1 - i];
    QCOMPARE(read[i].game, kept.game);
    QCOMPARE(read[i].cards, kept.cards);
  }
}

void StatisticsTest::theSearchChoosesTheGamesCounted() {
  Scratch scratch;
  const auto store =
      scratch.store({cross({5, 12, 3, 7, 9}, {}, "Une licorne passe."), cross({1, 2, 3, 4, 6}),
                     question({{1, 2}, {2, 25}}, {5, 8, 10, 11, 13})});
  journalview::JournalWindow window(*store, noPictures, ourNames);
  window.showStatistics();
  QTableWidget* table = tableOf(&window);
  const auto totalOf = [table](int card) {
    for (int row = 0; row < table->rowCount(); ++row) {
      if (table->item(row, 0)->text() == QString::number(card)) return table->item(row, 5)->text();
    }
    return QString();
  };
  QCOMPARE(totalOf(3), QStringLiteral("2"));
  QCOMPARE(totalOf(5), QStringLiteral("2"));
  QCOMPARE(totalOf(1), QStringLiteral("1"));
  // Only the game whose text holds the word, and the share of games out of that one game.
  window.findChild<QLineEdit*>(QStringLiteral("search"))->setText(QStringLiteral("licorne"));
  QCOMPARE(totalOf(3), QStringLiteral("1"));
  QCOMPARE(totalOf(5), QStringLiteral("1"));
  QCOMPARE(totalOf(1), QStringLiteral("0"));
  QCOMPARE(table->item(4, 6)->text(), shareText(1.0));  // card 5: in the one game counted
  QCOMPARE(table->item(4, 7)->text(), shareText(5. / 27));
  // A card name searched: the games that show it.
  window.findChild<QLineEdit*>(QStringLiteral("search"))->setText(QStringLiteral("Roue"));
  QCOMPARE(totalOf(4), QStringLiteral("1"));
  QCOMPARE(totalOf(5), QStringLiteral("0"));
  QCOMPARE(store->spreads("Roue").size(), std::size_t(1));
}

void StatisticsTest::sortsByAnyColumn_data() {
  QTest::addColumn<int>("column");
  QTest::addColumn<Qt::SortOrder>("order");
  for (int column = 0; column < static_cast<int>(journal::kStatisticsColumns.size()); ++column) {
    const QByteArray title(journal::kStatisticsColumns[static_cast<std::size_t>(column)]);
    QTest::newRow(title + ", ascending") << column << Qt::AscendingOrder;
    QTest::newRow(title + ", descending") << column << Qt::DescendingOrder;
  }
}

void StatisticsTest::sortsByAnyColumn() {
  QFETCH(int, column);
  QFETCH(Qt::SortOrder, order);
  Scratch scratch;
  const Games games = aFewWeeks();
  const auto store = scratch.store(games);
  journalview::JournalWindow window(*store, noPictures, ourNames);
  window.showStatistics();
  QTableWidget* table = tableOf(&window);
  const QList<QStringList> before = rowsOf(table);
  table->sortByColumn(column, order);
  const QList<QStringList> after = rowsOf(table);
  // The same rows, each whole, in the order asked.
  QCOMPARE(QSet<QStringList>(after.begin(), after.end()),
           QSet<QStringList>(before.begin(), before.end()));
  for (int row = 1; row < table->rowCount(); ++row) {
    const QTableWidgetItem* above = table->item(row - 1, column);
    const QTableWidgetItem* below = table->item(row, column);
    QVERIFY2(order == Qt::AscendingOrder ? !(*below < *above) : !(*above < *below),
             qPrintable(above->text() + QStringLiteral(" / ") + below->text()));
  }
  // Numbers by their value, not their text: 9 before 10.
  if (column == 0) {
    QCOMPARE(table->item(order == Qt::AscendingOrder ? 8 : 18, 0)->text(), QStringLiteral("9"));
  }
  // Counted again, the table keeps the order chosen.
  window.showStatistics();
  QCOMPARE(rowsOf(table), after);
}

void StatisticsTest::screenReadersReadRowByRowUnderTheTitles() {
  Scratch scratch;
  const auto store = scratch.store(aFewWeeks());
  journalview::JournalWindow window(*store, noPictures, ourNames);
  window.showStatistics();
  QTableWidget* table = tableOf(&window);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
  QVERIFY(accessible);
  QCOMPARE(accessible->role(), QAccessible::Table);
  QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Statistiques des lames"));
  QAccessibleTableInterface* grid = accessible->tableInterface();
  QVERIFY(grid);
  QCOMPARE(grid->rowCount(), 27);
  QCOMPARE(grid->columnCount(), static_cast<int>(journal::kStatisticsColumns.size()));
  const journal::CardStatistics statistics = journal::countCards(store->spreads(""));
  for (const int row : {0, 6, 26}) {
    const journal::CardCount& count = statistics.cards[static_cast<std::size_t>(row)];
    const QStringList expected{QString::number(count.card),     QString::fromStdString(count.name),
                               QString::number(count.drawn),    QString::number(count.complements),
                               QString::number(count.ofTheDay), QString::number(count.total()),
                               shareText(count.shareOfGames),   shareText(count.shareByChance)};
    for (int column = 0; column < grid->columnCount(); ++column) {
      QAccessibleInterface* cell = grid->cellAt(row, column);
      QVERIFY(cell);
      QCOMPARE(cell->text(QAccessible::Name), expected[column]);
      const QList<QAccessibleInterface*> titles = cell->tableCellInterface()->columnHeaderCells();
      QCOMPARE(titles.size(), 1);
      // Qt 6.4 makes a new header cell at each call and keeps none of them: the caller has it
      // registered, then deleted.
      const QAccessible::Id titleId = QAccessible::registerAccessibleInterface(titles[0]);
      const QString title = titles[0]->text(QAccessible::Name);
      QAccessible::deleteAccessibleInterface(titleId);
      QCOMPARE(title,
               QString::fromUtf8(journal::kStatisticsColumns[static_cast<std::size_t>(column)]));
    }
  }
  // A row is chosen whole.
  QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
}

void StatisticsTest::tableNamesEveryCard_data() {
  QTest::addColumn<Games>("games");
  QTest::newRow("nothing kept") << Games{};
  // Its cards named otherwise than the knowledge base names them.
  GameRecord renamed = cross({5, 12, 3, 7, 9});
  for (engine::ShownCard& card : renamed.cards) card.name = "Nom d’autrefois";
  QTest::newRow("one Cross") << Games{renamed};
}

// Each of the 27 cards under the knowledge base's name, those no game showed too.
void StatisticsTest::tableNamesEveryCard() {
  QFETCH(Games, games);
  Scratch scratch;
  const auto store = scratch.store(games);
  journalview::JournalWindow window(*store, noPictures, ourNames);
  window.showStatistics();
  QTableWidget* table = tableOf(&window);
  QCOMPARE(table->rowCount(), 27);
  for (int row = 0; row < table->rowCount(); ++row) {
    const int card = table->item(row, 0)->text().toInt();
    QCOMPARE(table->item(row, 1)->text(), QString::fromStdString(ourNames(card)));
  }
}

// "Par hasard (%)" says what it is in its title's tooltip and in a line under the table.
void StatisticsTest::chanceShareIsExplained() {
  Scratch scratch;
  const auto store = scratch.store(aFewWeeks());
  const auto window = statisticsShown(*store);
  QTableWidget* table = tableOf(window.get());
  QTableWidgetItem* title = table->horizontalHeaderItem(7);
  QCOMPARE(title->text(), QStringLiteral("Par hasard (%)"));
  auto* line = window->findChild<QLabel*>(QStringLiteral("chanceExplained"));
  QVERIFY(line && line->isVisible());
  QVERIFY(line->text().startsWith(QStringLiteral("Par hasard (%) : ")));
  QVERIFY(line->text().contains(QStringLiteral("hasard seul")));
  QCOMPARE(title->toolTip(), line->text());
  const QRect tableArea(table->mapTo(window.get(), QPoint()), table->size());
  const QRect lineArea(line->mapTo(window.get(), QPoint()), line->size());
  QVERIFY(lineArea.top() >= tableArea.bottom());
  QVERIFY(lineArea.left() < tableArea.right() && lineArea.right() > tableArea.left());
}

void StatisticsTest::chartHasTheTwentySevenCardsNamed() {
  Scratch scratch;
  const auto store = scratch.store(aFewWeeks());
  journalview::JournalWindow window(*store, noPictures, ourNames);
  window.showStatistics();
  auto* view = window.findChild<QChartView*>(QStringLiteral("cardChart"));
  QVERIFY(view);
  QCOMPARE(view->chart()->series().size(), 1);
  auto* series = qobject_cast<QHorizontalStackedBarSeries*>(view->chart()->series()[0]);
  QVERIFY(series);
  // A bar set a game, in the menus' order.
  const auto games = engine::allGames();
  QCOMPARE(series->count(), static_cast<int>(games.size()));
  QCOMPARE(series->barSets()[0]->label(), QStringLiteral("La Croix"));
  QCOMPARE(series->barSets()[1]->label(), QStringLiteral("Les Questions"));
  for (std::size_t i = 0; i < games.size(); ++i) {
    QCOMPARE(
        series->barSets()[static_cast<qsizetype>(i)]->label(),
        QString::fromUtf8(games[i]->name.data(), static_cast<qsizetype>(games[i]->name.size())));
  }
  auto* names = qobject_cast<QBarCategoryAxis*>(view->chart()->axes(Qt::Vertical)[0]);
  QVERIFY(names);
  QCOMPARE(names->count(), 27);
  const journal::CardStatistics statistics = journal::countCards(store->spreads(""));
  // The first card at the top: the last category.
  for (int n = 1; n <= 27; ++n) {
    const journal::CardCount& count = statistics.cards[static_cast<std::size_t>(n - 1)];
    const int bar = 27 - n;
    QCOMPARE(names->at(bar),
             QStringLiteral("Lame %1 : %2")
                 .arg(n)
                 .arg(QString::fromStdString(kNames[static_cast<std::size_t>(n - 1)])));
    qreal stacked = 0;
    for (const QBarSet* set : series->barSets()) stacked += set->at(bar);
    QCOMPARE(stacked, static_cast<qreal>(count.total()));
    QCOMPARE(series->barSets()[1]->at(bar),
             static_cast<qreal>(count.inGame[engine::gameOrder(engine::GameKind::Question)]));
  }
  // The Question game's upper cards are the player's answers: none counted.
  QCOMPARE(series->barSets()[1]->sum() + series->barSets()[0]->sum(), 16. * 6 + 8. * 5);
}

void StatisticsTest::chartLabelsEveryCardInWholeSteps_data() {
  QTest::addColumn<Games>("games");
  QTest::newRow("one Cross: counts of one") << Games{cross({5, 12, 3, 7, 9})};
  QTest::newRow("a few weeks: counts of a few") << aFewWeeks();
  QTest::newRow("a season: counts in the tens") << aSeason();
}

// In the window as large as the screen lets it be, the chart lies on the screen, every card's
// label is shown once, none on another, and the count axis reads whole numbers from 0 up, each
// once, up to the highest count or past it.
void StatisticsTest::chartLabelsEveryCardInWholeSteps() {
  QFETCH(Games, games);
  Scratch scratch;
  const auto store = scratch.store(games);
  journalview::JournalWindow window(*store, noPictures, ourNames);
  window.showMaximized();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.showStatistics();
  auto* view = window.findChild<QChartView*>(QStringLiteral("cardChart"));
  QVERIFY(view);
  auto* names = qobject_cast<QBarCategoryAxis*>(view->chart()->axes(Qt::Vertical).value(0));
  QVERIFY(names);
  // The window fits the screen's width, and the chart beside the table on it, however wide the
  // table would like to be: the chart may scroll up and down.
  const QRect screen = window.screen()->availableGeometry();
  const int least = window.minimumSizeHint().width();
  QVERIFY2(least <= screen.width(), qPrintable(QString::number(least)));
  auto* chart = window.findChild<QWidget*>(QStringLiteral("cardChartScroll"));
  QVERIFY(chart);
  QTRY_VERIFY(screen.left() <= chart->mapToGlobal(QPoint()).x() &&
              chart->mapToGlobal(QPoint(chart->width(), 0)).x() <= screen.right() + 1);
  QTRY_VERIFY(!shownTexts(view).isEmpty());
  const QList<std::pair<QString, QRectF>> texts = shownTexts(view);
  QList<QRectF> labels;
  for (const QString& name : names->categories()) {
    const auto shown = std::count_if(texts.begin(), texts.end(),
                                     [&name](const auto& text) { return text.first == name; });
    QVERIFY2(shown == 1, qPrintable(name));
    labels << std::find_if(texts.begin(), texts.end(), [&name](const auto& text) {
                return text.first == name;
              })->second;
  }
  QCOMPARE(labels.size(), 27);
  for (int i = 0; i < labels.size(); ++i) {
    for (int j = i + 1; j < labels.size(); ++j) {
      QVERIFY2(labels[i].adjusted(0, 1, 0, -1).intersected(labels[j]).isEmpty(),
               qPrintable(names->at(i) + QStringLiteral(" / ") + names->at(j)));
    }
  }
  // The count axis: its labels from left to right.
  QList<std::pair<qreal, int>> ticks;
  for (const auto& [text, place] : texts) {
    bool whole = false;
    const int value = text.toInt(&whole);
    if (whole) ticks.push_back({place.center().x(), value});
  }
  std::sort(ticks.begin(), ticks.end());
  QVERIFY(ticks.size() >= 2);
  QCOMPARE(ticks.front().second, 0);
  int highest = 0;
  for (const journal::CardCount& count : journal::countCards(store->spreads("")).cards) {
    highest = std::max(highest, count.total());
  }
  const int step = ticks[1].second - ticks[0].second;
  QVERIFY(step >= 1);
  for (int i = 1; i < ticks.size(); ++i) QCOMPARE(ticks[i].second - ticks[i - 1].second, step);
  QVERIFY(ticks.back().second >= highest);
  QVERIFY(ticks.back().second < highest + step);
  auto* counts = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Horizontal).value(0));
  QVERIFY(counts);
  QCOMPARE(counts->max(), static_cast<qreal>(ticks.back().second));
}

void StatisticsTest::savedCsvReadsBack() {
  Scratch scratch;
  const auto store = scratch.store(aFewWeeks());
  journalview::JournalWindow window(*store, noPictures, ourNames);
  window.showStatistics();
  const QString documents = QString::fromStdString(scratch.home + "/Documents");
  QString opened;
  QString proposed;
  QTimer::singleShot(0, [&opened, &proposed] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    opened = dialog->directory().absolutePath();
    proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
    dialog->selectFile(QStringLiteral("mes lames"));
    QMetaObject::invokeMethod(dialog, "accept");
  });
  window.findChild<QPushButton*>(QStringLiteral("saveStatistics"))->click();
  QCOMPARE(opened, documents);
  // Named by what it holds and the day, as a saved reading is; its saving told.
  QCOMPARE(proposed, QStringLiteral("Statistiques du ") +
                         QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) +
                         QStringLiteral(".csv"));
  auto* notice = window.findChild<QLabel*>(QStringLiteral("savedNotice"));
  QVERIFY(notice && notice->text().contains(QStringLiteral("mes lames.csv")));
  QFile file(documents + QStringLiteral("/mes lames.csv"));
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QString csv = QString::fromUtf8(file.readAll());
  QStringList lines = csv.split(QStringLiteral("\r\n"));
  QCOMPARE(lines.takeLast(), QString());  // every row ends with its line break
  QCOMPARE(lines.size(), 28);
  QStringList titles;
  for (const char* title : journal::kStatisticsColumns) titles << QString::fromUtf8(title);
  QCOMPARE(lines[0].split(','), titles);
  const journal::CardStatistics statistics = journal::countCards(store->spreads(""));
  for (int n = 1; n <= 27; ++n) {
    const journal::CardCount& count = statistics.cards[static_cast<std::size_t>(n - 1)];
    const QStringList fields = lines[n].split(',');
    QCOMPARE(fields.size(), titles.size());
    QCOMPARE(fields[0].toInt(), n);
    QCOMPARE(fields[1], QString::fromStdString(kNames[static_cast<std::size_t>(n - 1)]));
    QCOMPARE(fields[2].toInt(), count.drawn);
    QCOMPARE(fields[3].toInt(), count.complements);
    QCOMPARE(fields[4].toInt(), count.ofTheDay);
    QCOMPARE(fields[5].toInt(), count.total());
    QVERIFY(qAbs(fields[6].toDouble() - count.shareOfGames * 100) <= 0.05);
    QVERIFY(qAbs(fields[7].toDouble() - count.shareByChance * 100) <= 0.05);
  }
}

void StatisticsTest::nothingKeptIsSaid() {
  Scratch scratch;
  const auto store = scratch.store({});
  journalview::JournalWindow window(*store, noPictures, ourNames);
  window.showStatistics();
  auto* nothing = window.findChild<QLabel*>(QStringLiteral("nothingCounted"));
  QVERIFY(nothing->isVisibleTo(&window));
  QCOMPARE(nothing->text(), QStringLiteral("Aucun tirage gardé"));
  QVERIFY(!tableOf(&window)->isVisibleTo(&window));
  QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("saveStatistics"))->isEnabled());
  store->add(cross({5, 12, 3, 7, 9}));
  window.refresh();
  QVERIFY(!nothing->isVisibleTo(&window));
  QVERIFY(tableOf(&window)->isVisibleTo(&window));
  QVERIFY(window.findChild<QPushButton*>(QStringLiteral("saveStatistics"))->isEnabled());
  window.findChild<QLineEdit*>(QStringLiteral("search"))->setText(QStringLiteral("licorne"));
  QVERIFY(nothing->isVisibleTo(&window));
  QCOMPARE(nothing->text(), QStringLiteral("Aucun tirage ne contient « licorne »"));
}

// A picture to look at, in the build folder: the page over a few weeks of games, drawn at a
// scale of 2 as on a high-density screen.
void StatisticsTest::pictureOfThePageAtScaleTwo() {
  Scratch scratch;
  const auto store = scratch.store(aFewWeeks());
  const auto window = statisticsShown(*store);
  QApplication::processEvents();
  QPixmap picture(window->size() * 2);
  picture.setDevicePixelRatio(2);
  window->render(&picture);
  const QDir screens(QStringLiteral(VP_SCREENS_DIR));
  QVERIFY(screens.mkpath(QStringLiteral(".")));
  QVERIFY(picture.save(screens.filePath(QStringLiteral("journal-statistics@2x.png"))));
}

QTEST_MAIN(StatisticsTest)
#include "StatisticsTest.moc"
