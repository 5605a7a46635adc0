#pragma once
// "Calendrier", a page of the journal window: a month as a grid of weeks from Monday, each day
// whose card the journal keeps (La Lame du jour) showing that card as a small picture, named for
// screen readers "19 décembre : Le Voyage". The arrows, or Page Up and Page Down, go to the month
// before and the month after; a click on a day's card, or Enter on it, chooses that day's entry.

#include <QDate>
#include <QWidget>
#include <vector>

#include "journal/JournalStore.h"
#include "windows/SpreadPicture.h"

class QAbstractButton;
class QGridLayout;
class QLabel;
class QToolButton;

namespace journalview {

class CalendarPage : public QWidget {
  Q_OBJECT
 public:
  CalendarPage(journal::JournalStore& store, windows::CardImages faces, QWidget* parent = nullptr);

  // Shows the month of `day`, its days' cards read from the journal again.
  void showMonth(QDate day);
  // The first day of the month shown; null before the first showMonth.
  QDate month() const { return month_; }
  // The cell of day `day` of the month shown, nullptr past its last day.
  QAbstractButton* dayCell(int day) const;

 signals:
  // The player chose the day whose card is the entry `id`.
  void entryChosen(long long id);

 private:
  journal::JournalStore& store_;
  windows::CardImages faces_;
  QDate month_;
  QToolButton* previous_;
  QToolButton* next_;
  QLabel* title_;
  QGridLayout* grid_;
  std::vector<QAbstractButton*> days_;  // day 1 first
};

// "19 décembre : Le Voyage", the day and the card kept that day; "19 décembre" without a card.
QString dayCardName(QDate day, const QString& cardName = {});

}  // namespace journalview
