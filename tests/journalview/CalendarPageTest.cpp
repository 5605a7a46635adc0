// The journal's page "Calendrier" over a journal kept in a scratch folder: the month's days laid
// out from Monday, each day's card named for screen readers and shown, the games of other months
// and other games left out, the arrows and Page Up and Page Down going from month to month, and a
// click or Enter on a day's card choosing its entry.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "ScratchSettings.h"
#include "journal/JournalStore.h"
#include "journalview/CalendarPage.h"

namespace {

engine::GameRecord dayGame(const std::string& playedAt, const std::string& number,
                           const std::string& name) {
  engine::GameRecord game;
  game.game = engine::GameKind::DayCard;
  game.playedAt = playedAt;
  game.cards = {{1, number, name}};
  game.texts = {{"La Lame du jour.", "Une lecture."}};
  return game;
}

QString titleOf(const journalview::CalendarPage& page) {
  return page.findChild<QLabel*>(QStringLiteral("monthTitle"))->text();
}

QToolButton* arrow(const journalview::CalendarPage& page, const char* name) {
  return page.findChild<QToolButton*>(QString::fromLatin1(name));
}

}  // namespace

class CalendarPageTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ScratchSettings> settings_;
  std::unique_ptr<journal::JournalStore> store_;
  std::unique_ptr<journalview::CalendarPage> page_;
  long long newest19_ = 0;
  long long first_ = 0;

 private slots:
  void init() {
    settings_ = std::make_unique<testsupport::ScratchSettings>();
    store_ = std::make_unique<journal::JournalStore>(
        QString::fromStdString((settings_->scratch.path() / "journal.sqlite").string()),
        [](const engine::Problem& problem) { QFAIL(problem.subject.c_str()); });
    store_->add(dayGame("2026-11-30 23:59:59", "03", "La Maison"));
    first_ = store_->add(dayGame("2026-12-01 00:00:00", "05", "La Santé"));
    store_->add(dayGame("2026-12-19 08:00:00", "09", "Le Pont"));
    // The settings could not be written that morning: the day was dealt twice.
    newest19_ = store_->add(dayGame("2026-12-19 09:30:00", "10", "Le Voyage"));
    store_->add(dayGame("2026-12-31 23:00:00", "27", "La Fin"));
    store_->add(dayGame("2027-01-01 10:00:00", "01", "L’Homme"));
    engine::GameRecord cross = dayGame("2026-12-02 10:00:00", "12", "La Lune");
    cross.game = engine::GameKind::Cross;
    store_->add(cross);

    page_ = std::make_unique<journalview::CalendarPage>(*store_, [](const std::string& number) {
      QPixmap face(20, 35);
      face.fill(QColor::fromHsv(std::stoi(number) * 13, 200, 220));
      return face;
    });
    page_->resize(700, 600);
    page_->showMonth(QDate(2026, 12, 19));
    page_->show();
    QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
  }
  void cleanup() {
    page_.reset();
    store_.reset();
    settings_.reset();
  }

  void theMonthsGridFromMonday() {
    QCOMPARE(titleOf(*page_), QStringLiteral("Décembre 2026"));
    QCOMPARE(page_->month(), QDate(2026, 12, 1));
    QVERIFY(page_->dayCell(31));
    QVERIFY(!page_->dayCell(32));
    QVERIFY(!page_->dayCell(0));
    // 1 December 2026 is a Tuesday: Monday the 7th starts the second week, under Monday's
    // column, left of the 1st; Sunday the 6th ends the first.
    const QRect first = page_->dayCell(1)->geometry();
    const QRect monday = page_->dayCell(7)->geometry();
    const QRect sunday = page_->dayCell(6)->geometry();
    QCOMPARE(sunday.top(), first.top());
    QVERIFY(monday.top() > first.bottom());
    QVERIFY(monday.right() < first.left());
    QCOMPARE(page_->dayCell(8)->geometry().left(), first.left());
    QVERIFY(sunday.left() > first.right());
  }

  void eachDaysCardNamed_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("card");
    QTest::newRow("the first, at midnight") << 1 << "1 décembre : La Santé" << true;
    QTest::newRow("a Cross game is no day's card") << 2 << "2 décembre" << false;
    QTest::newRow("a day without a card") << 3 << "3 décembre" << false;
    QTest::newRow("the newest of two") << 19 << "19 décembre : Le Voyage" << true;
    QTest::newRow("the last, late") << 31 << "31 décembre : La Fin" << true;
  }
  void eachDaysCardNamed() {
    QFETCH(int, day);
    QFETCH(QString, name);
    QFETCH(bool, card);
    QAbstractButton* cell = page_->dayCell(day);
    QCOMPARE(cell->accessibleName(), name);
    QCOMPARE(cell->text(), QString::number(day));
    QCOMPARE(cell->isEnabled(), card);
    QCOMPARE(!cell->icon().isNull(), card);
  }

  void arrowsAndPageKeysGoFromMonthToMonth() {
    arrow(*page_, "nextMonth")->click();
    QCOMPARE(titleOf(*page_), QStringLiteral("Janvier 2027"));
    QCOMPARE(page_->dayCell(1)->accessibleName(), QStringLiteral("1 janvier : L’Homme"));
    QVERIFY(!page_->dayCell(2)->isEnabled());
    QCOMPARE(arrow(*page_, "nextMonth")->accessibleName(), QStringLiteral("Mois suivant"));

    QTest::keyClick(page_.get(), Qt::Key_PageUp);
    QTest::keyClick(page_.get(), Qt::Key_PageUp);
    QCOMPARE(titleOf(*page_), QStringLiteral("Novembre 2026"));
    QCOMPARE(page_->dayCell(30)->accessibleName(), QStringLiteral("30 novembre : La Maison"));
    QVERIFY(!page_->dayCell(31));
    QCOMPARE(arrow(*page_, "previousMonth")->accessibleName(), QStringLiteral("Mois précédent"));

    QTest::keyClick(page_.get(), Qt::Key_PageDown);
    QCOMPARE(titleOf(*page_), QStringLiteral("Décembre 2026"));
  }

  // Tab goes from the arrows to the days' cards in their order, past the days without one.
  void tabGoesThroughTheDaysCards() {
    page_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page_.get()));
    arrow(*page_, "previousMonth")->setFocus();
    QWidget* expected[] = {arrow(*page_, "nextMonth"), page_->dayCell(1), page_->dayCell(19),
                           page_->dayCell(31)};
    for (QWidget* next : expected) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
    // Another month's days follow the arrows again.
    arrow(*page_, "nextMonth")->click();
    arrow(*page_, "previousMonth")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), page_->dayCell(1));
  }

  void aClickOrEnterChoosesTheDaysEntry() {
    QSignalSpy chosen(page_.get(), &journalview::CalendarPage::entryChosen);
    QTest::mouseClick(page_->dayCell(1), Qt::LeftButton);
    page_->dayCell(19)->setFocus();
    QTest::keyClick(page_->dayCell(19), Qt::Key_Return);
    QTest::keyClick(page_->dayCell(19), Qt::Key_Enter);
    QTest::mouseClick(page_->dayCell(3), Qt::LeftButton);  // no card: nothing chosen
    QCOMPARE(chosen.size(), 3);
    QCOMPARE(chosen.at(0).at(0).toLongLong(), first_);
    QCOMPARE(chosen.at(1).at(0).toLongLong(), newest19_);
    QCOMPARE(chosen.at(2).at(0).toLongLong(), newest19_);
  }

  // A game kept meanwhile shows when the month is shown again.
  void theJournalReadAgain() {
    store_->add(dayGame("2026-12-03 07:00:00", "14", "Le Soleil"));
    page_->showMonth(page_->month());
    QCOMPARE(page_->dayCell(3)->accessibleName(), QStringLiteral("3 décembre : Le Soleil"));
  }
};

QTEST_MAIN(CalendarPageTest)
#include "CalendarPageTest.moc"
