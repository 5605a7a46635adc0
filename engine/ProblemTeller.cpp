#include "engine/ProblemTeller.h"

namespace engine {

void ProblemTeller::listen(std::function<void(const Problem&)> listener) {
  listener_ = std::move(listener);
}

void ProblemTeller::tell(const Problem& problem) {
  // Untold while no one listens, so that it is told when it comes up again.
  if (!listener_) return;
  if (told_.emplace(problem.kind, problem.subject).second) listener_(problem);
}

}  // namespace engine
