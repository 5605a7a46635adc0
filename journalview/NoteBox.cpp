/*
 * Keeps one plain-text editor in step with one journal entry at a time. Typing restarts a
 * single-shot timer; the timer, the loss of focus and a change of entry all end in save(), which
 * writes only text that differs from written_. showEntry() goes through showNothing(), so the old
 * note is stored under its own entry before entry_ changes.
 */
#include "journalview/NoteBox.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSyntaxHighlighter>
#include <QTimer>
#include <QVBoxLayout>

#include "windows/ReadingPage.h"

namespace journalview {

namespace {

// Saved this long after the last key.
constexpr int kSavingDelay = 500;

// The words a search found, marked as the page marks them.
class FoundWordsMarks : public QSyntaxHighlighter {
 public:
  using QSyntaxHighlighter::QSyntaxHighlighter;
  void setWords(QStringList words) {
    words_ = std::move(words);
    rehighlight();
  }

 protected:
  // Qt calls this for one paragraph at a time, so the words' offsets count from the start of that
  // paragraph.
  void highlightBlock(const QString& text) override {
    QTextCharFormat found;
    found.setBackground(QColor(0xFF, 0xE0, 0x66));
    for (const windows::FoundWord& word : windows::foundWords(text, words_)) {
      setFormat(static_cast<int>(word.start), static_cast<int>(word.length), found);
    }
  }

 private:
  QStringList words_;
};

}  // namespace

NoteBox::NoteBox(journal::JournalStore& store, QWidget* parent)
    : QWidget(parent), store_(store), editor_(new QPlainTextEdit(this)), saving_(new QTimer(this)) {
  auto* heading = new QLabel(QStringLiteral("Mes notes"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  heading->setBuddy(editor_);
  editor_->setObjectName(QStringLiteral("note"));
  editor_->setAccessibleName(QStringLiteral("Mes notes"));
  editor_->setPlaceholderText(
      QStringLiteral("Ce que vous pensez de ce tirage, ce qui en est venu…"));
  editor_->setTabChangesFocus(true);
  editor_->setEnabled(false);
  marks_ = new FoundWordsMarks(editor_->document());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 4, 0, 0);
  layout->addWidget(heading);
  layout->addWidget(editor_, 1);

  saving_->setSingleShot(true);
  saving_->setInterval(kSavingDelay);
  connect(saving_, &QTimer::timeout, this, &NoteBox::save);
  // Each change restarts the countdown: keys at 0 and 300 ms give one save, at 800 ms.
  connect(editor_, &QPlainTextEdit::textChanged, saving_, qOverload<>(&QTimer::start));
  // Also when the keyboard leaves the note: for a menu, another window, a button of the journal.
  editor_->installEventFilter(this);
}

bool NoteBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_ && event->type() == QEvent::FocusOut) save();
  return QWidget::eventFilter(watched, event);
}

void NoteBox::showEntry(long long entry, const QString& note) {
  if (entry == entry_) return;
  showNothing();
  entry_ = entry;
  written_ = note;
  editor_->setEnabled(true);
  editor_->setPlainText(note);
  // setPlainText() has just started the timer through textChanged, though the player typed
  // nothing.
  saving_->stop();
  QTextCursor cursor = editor_->textCursor();
  // The note may be shorter than when it was left: a cursor left at 40 in a note now 25 long goes
  // to 25.
  const auto left = cursors_.find(entry);
  cursor.setPosition(left == cursors_.end()
                         ? static_cast<int>(note.size())
                         : std::min(left->second, static_cast<int>(note.size())));
  editor_->setTextCursor(cursor);
}

void NoteBox::showNothing() {
  save();
  if (entry_ != 0) cursors_[entry_] = editor_->textCursor().position();
  // Reset before the editor is emptied and disabled: a save set off by the lost focus would
  // otherwise store an empty note over the entry's own.
  entry_ = 0;
  written_.clear();
  editor_->clear();
  editor_->setEnabled(false);
  saving_->stop();
}

void NoteBox::save() {
  saving_->stop();
  const QString note = editor_->toPlainText();
  if (entry_ == 0 || note == written_) return;
  store_.setNote(entry_, note.toStdString());
  written_ = note;
  emit saved(entry_, !note.isEmpty());
}

void NoteBox::focusNote() {
  editor_->setFocus(Qt::OtherFocusReason);
  editor_->ensureCursorVisible();
}

void NoteBox::setSearch(const QString& search) {
  // The constructor gives marks_ no other type, so the cast holds.
  static_cast<FoundWordsMarks*>(marks_)->setWords(windows::searchWords(search));
}

}  // namespace journalview
