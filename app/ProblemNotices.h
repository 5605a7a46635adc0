#pragma once
// Tells the player about a problem (a missing knowledge base...) in its French words, in a
// warning box that does not wait for an answer, and on standard error. The box opens once the
// click that met the problem has ended, over the window the player was using and in front of
// every window of the game, those the click showed included; while it is open, whatever the
// player does next in the game (a window shown or raised) leaves it in front.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "engine/Problem.h"

namespace app {

class ProblemNotices {
 public:
  ProblemNotices() = default;
  ~ProblemNotices();  // closes the boxes still open
  ProblemNotices(const ProblemNotices&) = delete;
  ProblemNotices& operator=(const ProblemNotices&) = delete;

  void report(const engine::Problem& problem);

 private:
  // Raises the open boxes again once each of the player's clicks and keys has been answered.
  class KeptInFront : public QObject {
   public:
    explicit KeptInFront(const std::vector<QPointer<QMessageBox>>& boxes) : boxes_(boxes) {}

   protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

   private:
    void raiseBoxes();
    const std::vector<QPointer<QMessageBox>>& boxes_;
    bool raising_ = false;
  };

  std::vector<QPointer<QMessageBox>> boxes_;
  std::unique_ptr<KeptInFront> keptInFront_;
};

}  // namespace app
