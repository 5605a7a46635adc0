/*
 * Shows the journal as a list of entries beside the whole text of the chosen one. refresh() fills
 * entries_ and the list together from the store, and a row's number is the index of its entry;
 * chosenId() relies on that match. Showing, copying, saving and printing all go through
 * chosenReading(), which reads the entry from the store. After a change to the store, refresh()
 * must run so that the rows follow it.
 */
#include "windows/JournalWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "engine/GameText.h"
#include "windows/ReadingExport.h"

namespace windows {

namespace {

// std::string text is taken as UTF-8, which keeps the accents of the French texts.
QString q(const std::string& text) {
  return QString::fromStdString(text);
}

QString entryLine(const journal::EntrySummary& entry) {
  return q(engine::shownDate(entry.playedAt)) + QStringLiteral(" — ") +
         q(std::string(engine::gameName(entry.game))) + QStringLiteral(" — ") + q(entry.cardNames);
}

bool askInBox(QWidget* parent, const QString& question) {
  // Only an explicit yes counts; closing the box or pressing Escape gives another answer and so
  // deletes nothing.
  return QMessageBox::question(parent, QStringLiteral("Journal des tirages"), question) ==
         QMessageBox::Yes;
}

QPushButton* makeButton(const char* name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

// The store is held by reference and must outlive the window.
JournalWindow::JournalWindow(journal::JournalStore& store)
    : QWidget(nullptr, Qt::Window), store_(store), confirm_(askInBox) {
  setObjectName(QStringLiteral("JournalWindow"));
  // The window deletes itself when closed, so it must be made with new, and a pointer kept
  // elsewhere must be able to notice the deletion.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Journal des tirages"));
  resize(800, 560);

  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("search"));
  search_->setPlaceholderText(QStringLiteral("Chercher une lame ou un mot"));
  search_->setClearButtonEnabled(true);
  // The list and the text are made without a parent because the splitter takes ownership of them
  // in addWidget().
  list_ = new QListWidget;
  list_->setObjectName(QStringLiteral("entries"));
  // Each entry is a single line, so the list may measure one row and use that height for the rest,
  // which keeps a long journal quick to lay out.
  list_->setUniformItemSizes(true);
  text_ = new QPlainTextEdit;
  text_->setObjectName(QStringLiteral("entryText"));
  text_->setReadOnly(true);
  auto* splitter = new QSplitter(this);
  splitter->addWidget(list_);
  splitter->addWidget(text_);
  splitter->setSizes({300, 500});

  save_ = makeButton("save", QStringLiteral("Enregistrer…"), this);
  print_ = makeButton("print", QStringLiteral("Imprimer…"), this);
  remove_ = makeButton("remove", QStringLiteral("Supprimer"), this);
  removeAll_ = makeButton("removeAll", QStringLiteral("Tout supprimer"), this);
  stopKeeping_ = new QCheckBox(QStringLiteral("Ne plus garder les tirages"), this);
  stopKeeping_->setObjectName(QStringLiteral("stopKeeping"));
  // Set before toggled is connected below, so that opening the window does not write the setting
  // back to the store.
  stopKeeping_->setChecked(!store_.keeping());

  auto* buttons = new QHBoxLayout;
  for (QWidget* control : {static_cast<QWidget*>(save_), static_cast<QWidget*>(print_),
                           static_cast<QWidget*>(remove_), static_cast<QWidget*>(removeAll_)}) {
    buttons->addWidget(control);
  }
  buttons->addStretch();
  buttons->addWidget(stopKeeping_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(search_);
  layout->addWidget(splitter, 1);
  layout->addLayout(buttons);

  // Ctrl+C in the list copies the chosen entry's whole reading.
  auto* copyAction = new QAction(list_);
  copyAction->setShortcut(QKeySequence::Copy);
  // The key acts only while the list itself has the focus; in the text pane Ctrl+C still copies
  // the selected text.
  copyAction->setShortcutContext(Qt::WidgetShortcut);
  list_->addAction(copyAction);
  connect(copyAction, &QAction::triggered, this,
          [this] { QGuiApplication::clipboard()->setText(chosenReading()); });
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
  // The button is disabled when no entry is chosen, but the key's action stays enabled, so the
  // reading is checked here for both.
  const auto save = [this] {
    if (!chosenReading().isEmpty())
      askAndSaveReading(this, chosenReading(), QStringLiteral("lecture.txt"));
  };
  const auto print = [this] {
    if (!chosenReading().isEmpty()) askAndPrintReading(this, chosenReading());
  };
  connect(saveAction, &QAction::triggered, this, save);
  connect(save_, &QPushButton::clicked, this, save);
  connect(printAction, &QAction::triggered, this, print);
  connect(print_, &QPushButton::clicked, this, print);
  connect(remove_, &QPushButton::clicked, this, &JournalWindow::removeChosen);
  connect(removeAll_, &QPushButton::clicked, this, &JournalWindow::removeAll);
  connect(stopKeeping_, &QCheckBox::toggled, this, [this](bool stop) { store_.setKeeping(!stop); });
  connect(search_, &QLineEdit::textChanged, this, &JournalWindow::refresh);
  connect(list_, &QListWidget::currentRowChanged, this, &JournalWindow::showChosen);

  refresh();
  list_->setFocus();
}

void JournalWindow::refresh() {
  const std::string words = search_->text().toStdString();
  entries_ = words.empty() ? store_.list() : store_.search(words);
  // Clearing and filling the list would emit currentRowChanged while its rows do not yet match the
  // new entries_. The signals stay blocked to the end of the function, which is why showChosen()
  // is called directly.
  const QSignalBlocker quiet(list_);
  list_->clear();
  for (const journal::EntrySummary& entry : entries_) list_->addItem(entryLine(entry));
  list_->setCurrentRow(entries_.empty() ? -1 : 0);
  showChosen();
}

long long JournalWindow::chosenId() const {
  const int row = list_->currentRow();
  // 0 stands for no entry. An empty list has current row -1 and gives 0; with three entries, row 2
  // gives the id of entries_[2].
  return row >= 0 && row < static_cast<int>(entries_.size()) ? entries_[row].id : 0;
}

QString JournalWindow::chosenReading() const {
  const long long id = chosenId();
  if (id == 0) return {};
  const std::optional<engine::GameRecord> game = store_.entry(id);
  // An entry that the store no longer returns gives an empty text, just like no choice.
  return game ? q(engine::gameText(&*game, game->texts)) : QString();
}

void JournalWindow::showChosen() {
  text_->setPlainText(chosenReading());
  const bool chosen = chosenId() != 0;
  for (QPushButton* button : {save_, print_, remove_}) button->setEnabled(chosen);
  // This button depends on the entries listed, not on the one chosen.
  removeAll_->setEnabled(!entries_.empty());
}

void JournalWindow::removeChosen() {
  const long long id = chosenId();
  if (id == 0 || !confirm_(this, QStringLiteral("Supprimer ce tirage du journal ?"))) return;
  // Noted before refresh(), which goes back to the first row.
  const int row = list_->currentRow();
  store_.remove(id);
  refresh();
  // The entry after the deleted one moves up into its row and is chosen. Deleting row 4 of 5
  // leaves 4 rows, and min(4, 3) chooses the new last one; deleting the only entry gives min(0,
  // -1), no choice.
  list_->setCurrentRow(std::min(row, list_->count() - 1));
}

void JournalWindow::removeAll() {
  if (entries_.empty() ||
      !confirm_(this, QStringLiteral("Supprimer tous les tirages du journal ?"))) {
    return;
  }
  store_.removeAll();
  refresh();
}

}  // namespace windows
