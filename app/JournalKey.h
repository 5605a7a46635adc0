#pragma once
// Ctrl+J opens the journal from every window of the program: one filter on the whole
// application, which takes the key before any window sees it.

#include <QObject>
#include <functional>

namespace app {

class JournalKey : public QObject {
 public:
  // Installs itself on the application while it lives; `open` runs at each Ctrl+J, except while a
  // modal dialog waits for an answer.
  explicit JournalKey(std::function<void()> open);
  ~JournalKey() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> open_;
};

}  // namespace app
