#include "app/EndingSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "engine/ReadingFolder.h"

namespace app {

namespace {

constexpr std::array kSignals = {SIGTERM, SIGHUP, SIGINT};
constexpr char kStop = 0;  // to the watchdog; a signal is told by its number

// The pipes from the handler to the event loop and to the watchdog, and the actions the handlers
// replaced (only the signals that were not ignored get a handler).
int loopRead = -1;
int loopWrite = -1;
int watchRead = -1;
int watchWrite = -1;
std::array<struct sigaction, kSignals.size()> formerActions{};
std::array<bool, kSignals.size()> handled{};

void onSignal(int signal) {
  const int savedErrno = errno;
  const char byte = static_cast<char>(signal);
  // The pipes do not block on this side: when one is full, wake-ups enough are waiting in it.
  [[maybe_unused]] ssize_t written = ::write(loopWrite, &byte, 1);
  written = ::write(watchWrite, &byte, 1);
  errno = savedErrno;
}

long long monotonicMilliseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

// Reads the watchdog's pipe until the stop comes (true) or `milliseconds` have passed (false).
bool stopsWithin(long long milliseconds) {
  const long long deadline = monotonicMilliseconds() + milliseconds;
  for (;;) {
    const long long left = deadline - monotonicMilliseconds();
    if (left <= 0) return false;
    pollfd watched{watchRead, POLLIN, 0};
    if (::poll(&watched, 1, static_cast<int>(left)) <= 0) continue;  // timed out, or EINTR
    char byte = 0;
    const ssize_t got = ::read(watchRead, &byte, 1);
    if (got == 0 || (got == 1 && byte == kStop)) return true;
  }
}

// The watchdog: system calls alone from the first signal on, since the other threads may be
// anywhere, holding any lock.
void watch(std::chrono::milliseconds grace) {
  for (;;) {
    char byte = 0;
    const ssize_t got = ::read(watchRead, &byte, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || byte == kStop) return;
    if (stopsWithin(grace.count())) return;
    engine::removeReadingFoldersInHaste();
    ::_exit(128 + byte);
  }
}

bool makePipe(int& readEnd, int& writeEnd) {
  std::array<int, 2> ends{};
  if (::pipe2(ends.data(), O_CLOEXEC) != 0) return false;
  readEnd = ends[0];
  writeEnd = ends[1];
  return ::fcntl(writeEnd, F_SETFL, O_NONBLOCK) == 0;
}

}  // namespace

EndingSignals::EndingSignals(std::chrono::milliseconds grace) {
  if (!makePipe(loopRead, loopWrite) || !makePipe(watchRead, watchWrite) ||
      ::fcntl(loopRead, F_SETFL, O_NONBLOCK) != 0) {
    for (int* end : {&loopRead, &loopWrite, &watchRead, &watchWrite}) {
      if (*end >= 0) ::close(*end);
      *end = -1;
    }
    return;  // the signals keep killing
  }
  notifier_ = std::make_unique<QSocketNotifier>(loopRead, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { arrived(); });
  watchdog_ = std::thread(watch, grace);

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
  // The stop, however full the pipe is of signals.
  ::fcntl(watchWrite, F_SETFL, 0);
  [[maybe_unused]] const ssize_t written = ::write(watchWrite, &kStop, 1);
  watchdog_.join();
  for (int* end : {&loopRead, &loopWrite, &watchRead, &watchWrite}) {
    ::close(*end);
    *end = -1;
  }
}

void EndingSignals::onArrival(std::function<void()> end) {
  end_ = std::move(end);
}

void EndingSignals::arrived() {
  std::array<char, 64> bytes;
  while (::read(loopRead, bytes.data(), bytes.size()) > 0) {
  }
  if (end_) end_();
}

}  // namespace app
