#include "app/EndingSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace app {

namespace {

constexpr std::array kSignals = {SIGTERM, SIGHUP, SIGINT};

// The pipe between the handler and the event loop, and the actions the handlers replaced (only
// the signals that were not ignored get a handler).
int readEnd = -1;
int writeEnd = -1;
std::array<struct sigaction, kSignals.size()> formerActions{};
std::array<bool, kSignals.size()> handled{};

void onSignal(int) {
  const int savedErrno = errno;
  const char byte = 1;
  // The pipe does not block: when it is full, the loop has wake-ups enough waiting.
  [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
  errno = savedErrno;
}

}  // namespace

EndingSignals::EndingSignals() {
  std::array<int, 2> ends{};
  if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;  // the signals keep killing
  readEnd = ends[0];
  writeEnd = ends[1];
  notifier_ = std::make_unique<QSocketNotifier>(readEnd, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { arrived(); });

  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    sigaction(kSignals[i], nullptr, &formerActions[i]);
    handled[i] = formerActions[i].sa_handler != SIG_IGN;
    if (handled[i]) sigaction(kSignals[i], &action, nullptr);
  }
}

EndingSignals::~EndingSignals() {
  if (!notifier_) return;
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    if (handled[i]) sigaction(kSignals[i], &formerActions[i], nullptr);
  }
  notifier_.reset();
  ::close(readEnd);
  ::close(writeEnd);
}

void EndingSignals::onArrival(std::function<void()> end) {
  end_ = std::move(end);
}

void EndingSignals::arrived() {
  std::array<char, 64> bytes;
  while (::read(readEnd, bytes.data(), bytes.size()) > 0) {
  }
  if (end_) end_();
}

}  // namespace app
