#pragma once
// The one list of a run's problems: the engine's, the journal's and the card pictures that cannot
// be read. Each is told once per kind and subject in the run.

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "engine/Problem.h"

namespace engine {

class ProblemTeller {
 public:
  // Receives each problem the player should hear about. A problem that comes up before it is set
  // is told the next time it comes up.
  void listen(std::function<void(const Problem&)> listener);
  // Hands `problem` to the listener the first time its kind and subject come up in the run.
  void tell(const Problem& problem);

 private:
  std::function<void(const Problem&)> listener_;
  std::set<std::pair<ProblemKind, std::string>> told_;
};

}  // namespace engine
