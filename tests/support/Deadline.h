#pragma once
// A limit on a step that could block for ever (a read of a FIFO, of a device): when the step is
// still running once the limit has passed, the test program prints what it was doing and exits
// with a failure, instead of hanging until the test runner gives up on it.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

class Deadline {
 public:
  explicit Deadline(std::string step, std::chrono::seconds limit = std::chrono::seconds(10));
  ~Deadline();  // the step has ended in time
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool over_ = false;
  std::thread watch_;
};

}  // namespace testsupport
