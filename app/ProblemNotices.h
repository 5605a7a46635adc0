#pragma once
// Tells the user about a problem (a missing knowledge base...) in a warning box that does not
// wait for an answer, and on standard error.

#include <QMessageBox>
#include <QPointer>
#include <string>
#include <vector>

namespace app {

class ProblemNotices {
 public:
  ProblemNotices() = default;
  ~ProblemNotices();  // closes the boxes still open
  ProblemNotices(const ProblemNotices&) = delete;
  ProblemNotices& operator=(const ProblemNotices&) = delete;

  void report(const std::string& message);

 private:
  std::vector<QPointer<QMessageBox>> boxes_;
};

}  // namespace app
