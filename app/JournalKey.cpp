/*
 * Filters the whole application's key presses and runs the given function on Ctrl+J.
 */
#include "app/JournalKey.h"

#include <QApplication>
#include <QKeyEvent>

namespace app {

JournalKey::JournalKey(std::function<void()> open) : open_(std::move(open)) {
  QCoreApplication::instance()->installEventFilter(this);
}

JournalKey::~JournalKey() {
  // The application may already be gone when this object is destroyed.
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool JournalKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // The modifiers must be Ctrl exactly: Ctrl+Shift+J goes on to the window.
  if (key->key() != Qt::Key_J || key->modifiers() != Qt::ControlModifier) return false;
  // Under a modal dialog, or repeated by a held key, Ctrl+J opens nothing but is still swallowed.
  if (!QApplication::activeModalWidget() && !key->isAutoRepeat()) open_();
  return true;
}

}  // namespace app
