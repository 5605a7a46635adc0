/*
 * Builds the journal window and keeps its pages in step with the search box and the store. A
 * change of search, a deletion or a successful import goes through refresh, which saves the note
 * being typed, resets the list model and ends in showChosen. The list's current row alone says
 * which entry is chosen: chosenId reads it, chosenReading fetches that entry from the store, and
 * showing, copying, saving and printing all start from there. The statistics and the calendar are
 * brought up to date only while their page is in front or when it is turned to.
 */
#include "journalview/JournalWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "engine/GameText.h"
#include "journalview/CalendarPage.h"
#include "journalview/EntryListModel.h"
#include "journalview/NoteBox.h"
#include "journalview/SpreadView.h"
#include "journalview/StatisticsPage.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"
#include "windows/JournalTransfer.h"
#include "windows/ReadingExport.h"
#include "windows/WindowPlacement.h"

namespace journalview {

namespace {

// The size that shows a whole Cross with its complements and the start of its texts, within
// the work area.
constexpr QSize kPreferredSize(1100, 820);
// The width the page keeps beside a list of long rows, and the list's narrowest.
constexpr int kPageNarrowest = 480;
constexpr int kListNarrowest = 200;

// Lays every row of the list out as wide as the list, whatever its text, so that the view cuts a
// long row with "…" when it paints it, and shows no horizontal scroll bar. Cutting the rows' texts
// ahead of time would measure every row of a long journal at each change of width.
class RowAsWideAsTheList : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {1, QStyledItemDelegate::sizeHint(option, index).height()};
  }
};

// A deletion cannot be undone: Enter, at once, keeps the games.
bool askInBox(QWidget* parent, const QString& question) {
  return QMessageBox::question(parent, QStringLiteral("Journal des tirages"), question,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

QPushButton* makeButton(const char* name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

// Widgets made here without a parent get one when a splitter or the tab widget takes them in. The
// store is held by reference and must outlive the window, whose destructor still saves through the
// note box.
JournalWindow::JournalWindow(journal::JournalStore& store, windows::CardImages faces,
                             CardNames names)
    : QWidget(nullptr, Qt::Window), store_(store), faces_(std::move(faces)), confirm_(askInBox) {
  setObjectName(QStringLiteral("JournalWindow"));
  // Closing the window destroys it, so a pointer to it is no longer valid after close().
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Journal des tirages"));
  // The game's sans face, at the desktop's size for texts.
  setFont(windows::msSansSerif(font().pointSizeF(), false, false));
  // At most nine tenths of the work area each way: on one 768 pixels high, the height is 691
  // rather than 820.
  resize(kPreferredSize.boundedTo(workArea(this).size() * 9 / 10));

  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("search"));
  search_->setPlaceholderText(QStringLiteral("Chercher une lame ou un mot"));
  search_->setClearButtonEnabled(true);
  model_ = new EntryListModel(store_, this);
  list_ = new QListView;
  list_->setObjectName(QStringLiteral("entries"));
  list_->setModel(model_);
  // The view may take one row's height for every row, which spares it asking the delegate about
  // each entry.
  list_->setUniformItemSizes(true);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setTextElideMode(Qt::ElideRight);
  list_->setItemDelegate(new RowAsWideAsTheList(list_));
  spread_ = new SpreadView;
  spread_->setMinimumHeight(200);
  page_ = new QTextBrowser;
  page_->setObjectName(QStringLiteral("entryText"));
  page_->setOpenLinks(false);
  note_ = new NoteBox(store_);
  auto* entry = new QSplitter(Qt::Vertical);
  entry->addWidget(spread_);
  entry->addWidget(page_);
  entry->addWidget(note_);
  entry->setSizes({320, 330, 150});
  splitter_ = new QSplitter;
  splitter_->addWidget(list_);
  splitter_->addWidget(entry);
  // Only the entry's side has a stretch factor, so extra width goes to the page rather than the
  // list.
  splitter_->setStretchFactor(1, 1);
  statistics_ = new StatisticsPage(std::move(names));
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("pages"));
  pages_->addTab(splitter_, QStringLiteral("Tirages"));
  pages_->addTab(statistics_, QStringLiteral("Statistiques"));
  calendar_ = new CalendarPage(store_, faces_);
  calendar_->setObjectName(QStringLiteral("calendar"));
  pages_->addTab(calendar_, QStringLiteral("Calendrier"));

  save_ = makeButton("save", QStringLiteral("Enregistrer…"), this);
  print_ = makeButton("print", QStringLiteral("Imprimer…"), this);
  remove_ = makeButton("remove", QStringLiteral("Supprimer"), this);
  removeAll_ = makeButton("removeAll", QStringLiteral("Tout supprimer"), this);
  // The journal as a whole, written to a file or read from one, behind one button.
  auto* backup = makeButton("backup", QStringLiteral("Sauvegarde"), this);
  auto* backupMenu = new QMenu(backup);
  QAction* exportJournal = backupMenu->addAction(QStringLiteral("Exporter le journal…"));
  QAction* importJournal = backupMenu->addAction(QStringLiteral("Importer un journal…"));
  backup->setMenu(backupMenu);
  stopKeeping_ = new QCheckBox(QStringLiteral("Ne plus garder les tirages"), this);
  stopKeeping_->setObjectName(QStringLiteral("stopKeeping"));
  // Set before toggled is connected below, so that opening the window does not write the setting
  // back to the store.
  stopKeeping_->setChecked(!store_.keeping());

  auto* buttons = new QHBoxLayout;
  for (QWidget* control :
       {static_cast<QWidget*>(save_), static_cast<QWidget*>(print_), static_cast<QWidget*>(remove_),
        static_cast<QWidget*>(removeAll_), static_cast<QWidget*>(backup)}) {
    buttons->addWidget(control);
  }
  buttons->addStretch();
  buttons->addWidget(stopKeeping_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(search_);
  layout->addWidget(pages_, 1);
  layout->addLayout(buttons);

  // Ctrl+C in the list copies the chosen entry's whole reading.
  copyReading_ = new QAction(QStringLiteral("Copier la lecture"), list_);
  copyReading_->setShortcut(QKeySequence::Copy);
  // The shortcut acts only while the list itself has the focus; in the page and the note box,
  // Ctrl+C keeps copying the selected text.
  copyReading_->setShortcutContext(Qt::WidgetShortcut);
  list_->addAction(copyReading_);
  connect(copyReading_, &QAction::triggered, this,
          [this] { QGuiApplication::clipboard()->setText(readingText(chosenReading())); });
  copySpread_ = new QAction(QStringLiteral("Copier l'image du tirage"), this);
  connect(copySpread_, &QAction::triggered, this,
          [this] { copySpreadImage(chosenReading(), faces_); });
  for (QWidget* part : {static_cast<QWidget*>(list_), static_cast<QWidget*>(spread_)}) {
    part->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(part, &QWidget::customContextMenuRequested, this,
            [this, part](const QPoint& place) { showEntryMenu(part->mapToGlobal(place)); });
  }
  page_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(page_, &QWidget::customContextMenuRequested, this, &JournalWindow::showPageMenu);

  auto* closeAction = new QAction(this);
  closeAction->setShortcut(Qt::Key_Escape);
  addAction(closeAction);
  connect(closeAction, &QAction::triggered, this, &QWidget::close);
  auto* saveAction = new QAction(this);
  saveAction->setShortcut(QKeySequence::Save);
  auto* printAction = new QAction(this);
  printAction->setShortcut(QKeySequence::Print);
  addAction(saveAction);
  addAction(printAction);
  // Shared by the button and Ctrl+S. The shortcut's action is never disabled, unlike the button,
  // so the check for a chosen entry is needed here; print does the same.
  const auto save = [this] {
    if (pages_->currentWidget() == statistics_) {
      statistics_->askAndSave();
    } else if (chosenId() != 0) {
      askAndSaveReading(this, chosenReading(), faces_);
    }
  };
  const auto print = [this] {
    if (chosenId() != 0) askAndPrintReading(this, chosenReading(), faces_);
  };
  connect(saveAction, &QAction::triggered, this, save);
  connect(save_, &QPushButton::clicked, this, save);
  connect(printAction, &QAction::triggered, this, print);
  connect(print_, &QPushButton::clicked, this, print);
  connect(remove_, &QPushButton::clicked, this, &JournalWindow::removeChosen);
  // The note goes to the store first, so that the exported journal holds what was just typed.
  connect(exportJournal, &QAction::triggered, this, [this] {
    note_->save();
    windows::askAndExportJournal(this, store_);
  });
  connect(importJournal, &QAction::triggered, this, [this] {
    note_->save();
    if (windows::askAndImportJournal(this, store_)) refresh();
  });
  connect(note_, &NoteBox::saved, this, &JournalWindow::markNote);
  connect(removeAll_, &QPushButton::clicked, this, &JournalWindow::removeAll);
  connect(stopKeeping_, &QCheckBox::toggled, this, [this](bool stop) { store_.setKeeping(!stop); });
  connect(search_, &QLineEdit::textChanged, this, &JournalWindow::refresh);
  // The selection model exists only since setModel, and another setModel would replace it and lose
  // this connection.
  connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &JournalWindow::showChosen);
  // The list is as wide as the widest row it showed, which a search does not narrow, until the
  // player chooses its width.
  connect(model_, &QAbstractItemModel::modelReset, this,
          [this] { measureRows(0, model_->rowCount() - 1); });
  connect(list_->model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) { measureRows(first, last); });
  // A saved note comes through here too: markNote changes the row, whose text gains "✎ " and may
  // now be the widest.
  connect(list_->model(), &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& first, const QModelIndex& last) {
            measureRows(first.row(), last.row());
          });
  connect(splitter_, &QSplitter::splitterMoved, this, [this] { listWidthChosen_ = true; });
  splitter_->installEventFilter(this);
  // Counted when the page is turned to, so that a long journal opens at once. The calendar
  // opens on the month of today.
  connect(pages_, &QTabWidget::currentChanged, this, [this] {
    if (pages_->currentWidget() == statistics_) countStatistics();
    if (pages_->currentWidget() == calendar_) {
      calendar_->showMonth(calendar_->month().isValid() ? calendar_->month()
                                                        : QDate::currentDate());
    }
  });
  connect(calendar_, &CalendarPage::entryChosen, this, &JournalWindow::showEntry);

  // Fills the list and the page for the first time; it needs every widget and connection made
  // above.
  refresh();
  list_->setFocus();
  keepPlaced(this, centredInWorkArea(this));
}

// Covers a window deleted without being closed. The note box and the model are child objects,
// destroyed only after this body, so both can still be used here.
JournalWindow::~JournalWindow() {
  note_->save();
}

void JournalWindow::closeEvent(QCloseEvent* event) {
  note_->save();
  QWidget::closeEvent(event);
}

// The order matters: the note is saved while its entry is still the one shown, then the list is
// read again and its newest row chosen. A caller that wants another row must choose it afterwards,
// as removeChosen does.
void JournalWindow::refresh() {
  // A note whose game the search hides is kept.
  note_->save();
  note_->setSearch(search_->text());
  {
    // Keeps currentChanged from running showChosen while the list is being replaced. It is called
    // once below instead, which also covers an empty list, where index(0) is invalid and no entry
    // is chosen. The model's own signals still pass, so the rows are measured.
    const QSignalBlocker quiet(list_->selectionModel());
    model_->setWords(search_->text().toStdString());
    list_->setCurrentIndex(model_->index(0));
  }
  showChosen();
  if (pages_->currentWidget() == statistics_) countStatistics();
  if (pages_->currentWidget() == calendar_) calendar_->showMonth(calendar_->month());
}

// Clearing the search emits textChanged, which runs refresh before clear() returns, so the second
// rowOf looks through the whole journal. An id found in neither case gives row -1, an invalid
// index, and leaves no entry chosen.
void JournalWindow::showEntry(long long id) {
  if (model_->rowOf(id) < 0) search_->clear();
  pages_->setCurrentIndex(0);
  list_->setCurrentIndex(model_->index(model_->rowOf(id)));
  list_->setFocus();
}

// The event is only observed: the base class returns false, and the splitter goes on to handle its
// resize with the sizes set here.
bool JournalWindow::eventFilter(QObject* watched, QEvent* event) {
  // The splitter learns its new width before it shares it out.
  if (watched == splitter_ && event->type() == QEvent::Resize) fitListToItsRows();
  return QWidget::eventFilter(watched, event);
}

// Rows shorter than nine tenths of the longest text are skipped: with a longest of 50 characters,
// those of 44 or fewer. The width is therefore an estimate, since a shorter text in wide letters
// may be passed over. Both maxima only grow, and an empty list, with `last` at -1, measures
// nothing.
void JournalWindow::measureRows(int first, int last) {
  // Only the rows about as long as the longest so far: a long journal is not measured row by row.
  const QAbstractItemModel* rows = list_->model();
  const int widest = widestRow_;
  for (int row = first; row <= last; ++row) {
    const QString text = rows->index(row, 0).data().toString();
    if (text.isEmpty() || text.size() < longestRow_ * 9 / 10) continue;
    longestRow_ = std::max(longestRow_, text.size());
    widestRow_ = std::max(widestRow_, list_->fontMetrics().horizontalAdvance(text));
  }
  if (widestRow_ != widest) fitListToItsRows();
}

// With 1000 pixels to share and rows wanting 700, the list gets 520 and the page 480. With 600,
// the upper bound would be 120, so the inner max raises it to 200: std::clamp requires bounds in
// order. setSizes does not emit splitterMoved, so this fitting is not taken for the player's
// choice.
void JournalWindow::fitListToItsRows() {
  if (listWidthChosen_) return;
  const int room = splitter_->width() - splitter_->handleWidth();
  // The row's margins, the list's frame and a scroll bar.
  const int wanted = widestRow_ + 2 * list_->frameWidth() + 12 +
                     list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int width =
      std::clamp(wanted, kListNarrowest, std::max(kListNarrowest, room - kPageNarrowest));
  splitter_->setSizes({width, room - width});
}

// Turning to a page already in front emits no currentChanged, so the count is started directly in
// that case; otherwise the handler connected in the constructor does it.
void JournalWindow::showStatistics() {
  if (pages_->currentWidget() == statistics_) {
    countStatistics();
  } else {
    pages_->setCurrentWidget(statistics_);
  }
}

// Goes through the store with the list's search text rather than through the model's rows, of
// which only the first pages may have been read.
void JournalWindow::countStatistics() {
  journal::CardCounter counter;
  store_.forEachSpread(
      search_->text().toStdString(),
      [&counter](engine::GameKind game, std::span<const journal::PlacedCard> cards) {
        counter.add(game, cards);
      });
  statistics_->setStatistics(counter.statistics(), nothingToShow());
}

// A search of spaces alone counts as no search here.
QString JournalWindow::nothingToShow() const {
  const QString words = search_->text().trimmed();
  return words.isEmpty() ? QStringLiteral("Aucun tirage gardé")
                         : QStringLiteral("Aucun tirage ne contient « %1 »").arg(words);
}

// 0 stands for no entry, also for the callers. Without a current index the row is -1, for which
// entryAt returns nullptr.
long long JournalWindow::chosenId() const {
  const journal::EntrySummary* entry = model_->entryAt(list_->currentIndex().row());
  return entry ? entry->id : 0;
}

// Empty when no row is chosen and also when the store no longer returns the entry; callers test
// `game` to tell.
windows::Reading JournalWindow::chosenReading() const {
  const long long id = chosenId();
  if (id == 0) return {};
  std::optional<engine::GameRecord> game = store_.entry(id);
  if (!game) return {};
  // The note as the player is typing it.
  if (note_->entry() == id) game->note = note_->editor()->toPlainText().toStdString();
  // Copied before the next line moves the game, and its texts with it, into the result.
  std::vector<engine::ShownText> texts = game->texts;
  return {std::move(game), std::move(texts)};
}

// Puts one reading into the spread, the page and the note box, then sets which commands can be
// used. An entry without cards keeps its page but hides the spread and cannot copy a picture.
void JournalWindow::showChosen() {
  const windows::Reading reading = chosenReading();
  const bool chosen = reading.game.has_value();
  if (chosen) {
    spread_->setSpread(*reading.game, faces_);
    // The note shows in its own box under the page.
    windows::Reading readings = reading;
    readings.game->note.clear();
    page_->setHtml(windows::pageHtml(readings, search_->text(), false));
    note_->showEntry(chosenId(), QString::fromStdString(reading.game->note));
  } else {
    note_->showNothing();
    spread_->setSpread({}, faces_);
    // The message may quote what the player typed, so it is escaped: a search for "<b>" shows
    // those characters instead of turning the text bold.
    page_->setHtml(QStringLiteral("<p align=\"center\" style=\"margin-top: 40px;\">%1</p>")
                       .arg(nothingToShow().toHtmlEscaped()));
  }
  spread_->setVisible(chosen && !reading.game->cards.empty());
  for (QPushButton* button : {save_, print_, remove_}) button->setEnabled(chosen);
  copyReading_->setEnabled(chosen);
  copySpread_->setEnabled(chosen && !reading.game->cards.empty());
  // Depends on the list having rows, not on a row being chosen.
  removeAll_->setEnabled(model_->rowCount() > 0);
}

// The actions belong to the list and the window, so they outlive this menu and keep the enabled
// state that showChosen gave them.
void JournalWindow::showEntryMenu(const QPoint& globalPlace) {
  QMenu menu(this);
  menu.addAction(copyReading_);
  menu.addAction(copySpread_);
  menu.exec(globalPlace);
}

// The browser hands over a new menu that the caller must delete; copySpread_ has the window as its
// parent and is not deleted with it.
void JournalWindow::showPageMenu(const QPoint& place) {
  QMenu* menu = page_->createStandardContextMenu(place);
  menu->addSeparator();
  menu->addAction(copySpread_);
  menu->exec(page_->mapToGlobal(place));
  delete menu;
}

// Clears the search only when it hides the entry, and gives up without turning the page when the
// journal does not hold it. The list's parent is the splitter, which is the first tab.
void JournalWindow::showNote(long long entry) {
  if (model_->rowOf(entry) < 0 && !search_->text().isEmpty()) search_->clear();
  const int row = model_->rowOf(entry);
  if (row < 0) return;
  pages_->setCurrentIndex(pages_->indexOf(list_->parentWidget()));
  list_->setCurrentIndex(model_->index(row));
  note_->focusNote();
}

void JournalWindow::markNote(long long entry, bool hasNote) {
  model_->markNote(entry, hasNote);
}

// The row is noted before refresh, which goes back to the newest entry. The following entry then
// takes the removed one's place; after removing the last of five, row 4, min(4, 3) chooses row 3.
// An emptied list gives -1, an invalid index.
void JournalWindow::removeChosen() {
  const long long id = chosenId();
  if (id == 0 || !confirm_(this, QStringLiteral("Supprimer ce tirage du journal ?"))) return;
  const int row = list_->currentIndex().row();
  store_.remove(id);
  refresh();
  list_->setCurrentIndex(model_->index(std::min(row, model_->rowCount() - 1)));
}

// An empty list, even one emptied by a search, asks nothing and deletes nothing. Otherwise the
// search sets no limit: its words are not passed to the store's removeAll.
void JournalWindow::removeAll() {
  if (model_->rowCount() == 0 ||
      !confirm_(this, QStringLiteral("Supprimer tous les tirages du journal ?"))) {
    return;
  }
  store_.removeAll();
  refresh();
}

}  // namespace journalview
