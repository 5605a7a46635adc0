/*
 * A watch thread sleeps until the destructor wakes it or the limit passes, whichever comes first.
 */
#include "Deadline.h"

#include <cstdio>
#include <cstdlib>

namespace testsupport {

// watch_ is declared last, so the thread starts only once the members it uses exist.
Deadline::Deadline(std::string step, std::chrono::seconds limit)
    : watch_([this, step = std::move(step), limit] {
        std::unique_lock lock(mutex_);
        if (ended_.wait_for(lock, limit, [this] { return over_; })) return;
        std::fprintf(stderr, "FAIL: still blocked after %llds: %s\n",
                     static_cast<long long>(limit.count()), step.c_str());
        std::fflush(stderr);
        // _Exit runs no destructors or exit handlers, which could wait on the blocked step.
        std::_Exit(EXIT_FAILURE);
      }) {}

Deadline::~Deadline() {
  {
    const std::lock_guard lock(mutex_);
    over_ = true;
  }
  ended_.notify_one();
  watch_.join();
}

}  // namespace testsupport
