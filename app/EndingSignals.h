#pragma once
// The requests to end that come from outside the program: SIGTERM (a logout or a shutdown),
// SIGHUP (its terminal closed) and SIGINT (Ctrl+C). Each one ends the program the way the menu's
// "Fin de Tirage" does, through the event loop, so that main returns and everything cleans up
// after itself, the engine's private reading directory included.
//
// The signal handler only writes a byte into two pipes (all a handler may safely do). The event
// loop watches the first one and runs the ending there. A watchdog thread waits on the second:
// when the program has not ended kGrace after a signal (its window thread blocked in a system call
// or busy), it removes the reading directories itself and ends the process at once, with status
// 128 + the signal's number, as the shell reports a program ended by that signal. A journal
// write cut short that way is lost whole, never in part (the journal writes in transactions).
// A signal that was ignored when the program started (nohup, a background job of a shell without
// job control) stays ignored.

#include <QSocketNotifier>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace app {

class EndingSignals {
 public:
  static constexpr std::chrono::milliseconds kGrace{600};

  // Installs the handlers: from now on these signals no longer kill the program (unless the
  // pipes cannot be made, when they keep their actions). At most one object at a time. The
  // watchdog ends the process `grace` after a signal unless the object is ended first.
  explicit EndingSignals(std::chrono::milliseconds grace = kGrace);
  // Gives the handlers back their former actions and stops the watchdog.
  ~EndingSignals();
  EndingSignals(const EndingSignals&) = delete;
  EndingSignals& operator=(const EndingSignals&) = delete;

  // What the event loop runs when one of the signals has arrived. A signal that arrives before
  // the event loop runs is handled once it does.
  void onArrival(std::function<void()> end);

 private:
  void arrived();

  std::unique_ptr<QSocketNotifier> notifier_;
  std::function<void()> end_;
  std::thread watchdog_;
};

}  // namespace app
