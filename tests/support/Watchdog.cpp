/*
 * A thread waits on a condition variable until the destructor sets the flag or the limit passes.
 */
#include "Watchdog.h"

#include <cstdlib>
#include <iostream>

namespace testsupport {

Watchdog::Watchdog(std::string what, std::chrono::seconds limit)
    : thread_([this, what = std::move(what), limit] {
        std::unique_lock lock(mutex_);
        if (ended_.wait_for(lock, limit, [this] { return done_; })) return;
        std::cerr << what << " did not end in time\n" << std::flush;
        std::_Exit(EXIT_FAILURE);
      }) {}

Watchdog::~Watchdog() {
  {
    // Released before join(), since the thread needs the mutex again to leave its wait.
    const std::lock_guard lock(mutex_);
    done_ = true;
  }
  ended_.notify_one();
  thread_.join();
}

}  // namespace testsupport
