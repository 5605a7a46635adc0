#pragma once
// Tells the player about a problem (a missing knowledge base...) in its French words, in a
// warning box that does not wait for an answer, and on standard error.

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
