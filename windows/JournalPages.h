#pragma once
// The journal's window as the shared windows open it (SharedWindows.h). The window itself is made
// by a folder above this one, journalview/, which the program hands its maker.

#include <QWidget>
#include <functional>

#include "windows/SpreadPicture.h"

namespace journal {
class JournalStore;
}

namespace windows {

class JournalPages {
 public:
  // The journal's top-level window.
  virtual QWidget* widget() = 0;
  // Reads the journal again, keeping the search.
  virtual void refresh() = 0;
  // Turns to the page "Statistiques".
  virtual void showStatistics() = 0;
  // Shows the entry `entry`'s page, the search cleared when it hides it, with the keyboard in its
  // note where the player left it.
  virtual void showNote(long long entry) = 0;

 protected:
  ~JournalPages() = default;
};

// Makes the journal's window over `store`, its spreads drawn with `faces`; the window is deleted
// by whoever holds it.
using JournalMaker = std::function<JournalPages*(journal::JournalStore& store, CardImages faces)>;

}  // namespace windows
