#pragma once
// Tells the player about a problem (a missing knowledge base...) in its French words, in a
// warning box that does not wait for an answer, and on standard error. The box opens once the
// click that met the problem has ended, over the window the player was using and in front of
// every window of the game, those the click showed included.

#include <QMessageBox>
#include <QPointer>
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
  std::vector<QPointer<QMessageBox>> boxes_;
};

}  // namespace app
