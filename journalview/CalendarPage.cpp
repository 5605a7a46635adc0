/*
 * Shows one month as a grid of day buttons, Monday to Sunday, each with the card the journal keeps
 * for that day. The constructor builds what lasts: the arrows, the title, the weekdays' names and
 * the empty grid. It does not call showMonth, so there are no days until someone does; the arrows
 * then call it for the month before or after, and each call reads the store and makes the buttons
 * anew. A click on a day with a card emits entryChosen with the entry's id.
 */
#include "journalview/CalendarPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <map>

#include "windows/DisplayText.h"

namespace journalview {

namespace {

constexpr int kDaysAWeek = 7;
// A month of 31 days that starts on a Sunday fills 6 + 31 = 37 places, which needs a sixth row of
// seven.
constexpr int kWeekRows = 6;  // the most weeks a month touches
// A day's card, small enough for six weeks in the journal window at 1366 x 768.
constexpr QSize kCardIcon(30, 52);

// Dates are in French whatever the system's language, like the rest of the page's words.
const QLocale& french() {
  static const QLocale locale(QLocale::French, QLocale::France);
  return locale;
}

QString capitalised(QString text) {
  // French month names start with a small letter. The test is needed because an empty string has
  // no first character to change.
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

// A day of the grid: Enter or Return chooses it as a click does.
class DayCell : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  // Other keys, such as Space and the arrows, keep the behaviour of QToolButton.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      click();
      return;
    }
    QToolButton::keyPressEvent(event);
  }
};

// The button shows only an arrow, so `spoken` serves both as its tooltip and as its name for a
// screen reader.
QToolButton* arrow(Qt::ArrowType type, const char* name, const QString& spoken, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setArrowType(type);
  button->setAccessibleName(spoken);
  button->setToolTip(spoken);
  return button;
}

}  // namespace

// The 5th of May with "La Santé" gives "5 mai : La Santé", and without a card "5 mai".
QString dayCardName(QDate day, const QString& cardName) {
  const QString date = french().toString(day, QStringLiteral("d MMMM"));
  return cardName.isEmpty() ? date : date + QStringLiteral(" : ") + cardName;
}

CalendarPage::CalendarPage(journal::JournalStore& store, windows::CardImages faces, QWidget* parent)
    : QWidget(parent),
      store_(store),
      faces_(std::move(faces)),
      previous_(arrow(Qt::LeftArrow, "previousMonth", QStringLiteral("Mois précédent"), this)),
      next_(arrow(Qt::RightArrow, "nextMonth", QStringLiteral("Mois suivant"), this)),
      title_(new QLabel(this)) {
  title_->setObjectName(QStringLiteral("monthTitle"));
  title_->setAlignment(Qt::AlignCenter);
  QFont titleFont = title_->font();
  titleFont.setBold(true);
  title_->setFont(titleFont);

  auto* header = new QHBoxLayout;
  header->addWidget(previous_);
  header->addWidget(title_, 1);
  header->addWidget(next_);

  auto* weeks = new QWidget;
  grid_ = new QGridLayout(weeks);
  for (int column = 0; column < kDaysAWeek; ++column) {
    // QLocale counts the days from 1 for Monday, so column 0 is Monday. Row 0 holds these names
    // and the weeks start at row 1.
    auto* name = new QLabel(french().dayName(column + 1, QLocale::ShortFormat), weeks);
    name->setAlignment(Qt::AlignCenter);
    grid_->addWidget(name, 0, column);
    grid_->setColumnStretch(column, 1);
  }
  for (int week = 1; week <= kWeekRows; ++week) grid_->setRowStretch(week, 1);
  auto* scroll = new QScrollArea(this);
  // The scroll area takes ownership of `weeks`, which was made without a parent.
  scroll->setWidget(weeks);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);  // the keyboard goes to the days themselves

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(header);
  layout->addWidget(scroll, 1);

  connect(previous_, &QToolButton::clicked, this, [this] { showMonth(month_.addMonths(-1)); });
  connect(next_, &QToolButton::clicked, this, [this] { showMonth(month_.addMonths(1)); });
  // The page keys click the arrows, so both ways of changing month take one path.
  for (const auto& [key, button] : {std::pair{QKeySequence::MoveToPreviousPage, previous_},
                                    std::pair{QKeySequence::MoveToNextPage, next_}}) {
    auto* shortcut = new QShortcut(key, this);
    // The keys work only while the keyboard is in this page or one of its children.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
  }
}

// Days count from 1. A day outside the month shown, or a call before any month is shown, gives
// nullptr.
QAbstractButton* CalendarPage::dayCell(int day) const {
  return day >= 1 && day <= static_cast<int>(days_.size())
             ? days_[static_cast<std::size_t>(day - 1)]
             : nullptr;
}

void CalendarPage::showMonth(QDate day) {
  // Looked up before the buttons are deleted, since the focus goes with them.
  const bool focusedDay =
      days_.end() !=
      std::find_if(days_.begin(), days_.end(), [](QAbstractButton* b) { return b->hasFocus(); });
  // `day` may be any day of the month. The steps below count from the 1st.
  month_ = QDate(day.year(), day.month(), 1);
  title_->setText(capitalised(french().toString(month_, QStringLiteral("MMMM yyyy"))));

  // The newest card kept each day.
  std::map<int, journal::DayCardEntry> kept;
  const QDate after = month_.addMonths(1);
  // The end is excluded: December 2026 asks from "2026-12-01" to "2027-01-01".
  for (journal::DayCardEntry& entry : store_.dayCards(month_.toString(Qt::ISODate).toStdString(),
                                                      after.toString(Qt::ISODate).toStdString())) {
    const QDate date = QDate::fromString(windows::toQString(entry.playedAt).left(10), Qt::ISODate);
    // The entries come oldest first, so a later one of the same day replaces the earlier. An entry
    // whose date cannot be read is passed over.
    if (date.isValid()) kept[date.day()] = std::move(entry);
  }

  // Deleting a button also takes it out of the grid.
  for (QAbstractButton* cell : days_) delete cell;
  days_.clear();
  const int lead = month_.dayOfWeek() - 1;  // the days of the week before the 1st, from Monday
  for (int d = 1; d <= month_.daysInMonth(); ++d) {
    const QDate date = month_.addDays(d - 1);
    auto* cell = new DayCell;
    cell->setObjectName(QStringLiteral("day%1").arg(d));
    cell->setText(QString::number(d));
    cell->setAutoRaise(true);
    cell->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    cell->setIconSize(kCardIcon);
    cell->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    const auto found = kept.find(d);
    if (found == kept.end()) {
      cell->setAccessibleName(dayCardName(date));
      // A day without a card can be neither clicked nor reached by Tab.
      cell->setEnabled(false);
    } else {
      const journal::DayCardEntry& entry = found->second;
      const QString name = dayCardName(date, windows::toQString(entry.name));
      cell->setAccessibleName(name);
      cell->setToolTip(name);
      cell->setIcon(faces_(entry.number));
      // The id is copied into the lambda because `entry` lies in `kept`, which is gone by the time
      // of a click.
      connect(cell, &QToolButton::clicked, this, [this, id = entry.id] { emit entryChosen(id); });
    }
    if (date == QDate::currentDate()) {
      QFont today = cell->font();
      today.setBold(true);
      cell->setFont(today);
    }
    // 1 December 2026 is a Tuesday, so `lead` is 1; the 19th has 1 + 19 - 1 = 19, which gives row
    // 1 + 2 = 3 and column 5, a Saturday.
    grid_->addWidget(cell, 1 + (lead + d - 1) / kDaysAWeek, (lead + d - 1) % kDaysAWeek);
    cell->show();  // at once, for the keyboard, not once the layout gets to it
    // Tab goes from the arrows through the days in their order.
    QWidget::setTabOrder(days_.empty() ? static_cast<QWidget*>(next_) : days_.back(), cell);
    days_.push_back(cell);
  }
  // The arrows keep the keyboard; a day that had it gives it to the new month's first card.
  if (focusedDay) {
    // Only days with a card are enabled; in a month without one, the next arrow gets the keyboard.
    const auto card =
        std::find_if(days_.begin(), days_.end(), [](QAbstractButton* b) { return b->isEnabled(); });
    (card != days_.end() ? static_cast<QWidget*>(*card) : next_)->setFocus();
  }
}

}  // namespace journalview
