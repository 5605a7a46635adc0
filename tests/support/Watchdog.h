#pragma once
// Ends the test program with a failure when what it watches does not end in time: a read that
// blocks (a FIFO, a device) then fails its test instead of hanging the test run.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

class Watchdog {
 public:
  // Once `limit` has passed while the object lives, prints "`what` did not end in time" on
  // standard error and ends the program with status 1.
  Watchdog(std::string what, std::chrono::seconds limit = std::chrono::seconds(30));
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  std::thread thread_;
};

}  // namespace testsupport
