#pragma once
// The requests to end that come from outside the program: SIGTERM (a logout or a shutdown),
// SIGHUP (its terminal closed) and SIGINT (Ctrl+C). Each one ends the program the way the menu's
// "Fin de Tirage" does, through the event loop, so that main returns and everything cleans up
// after itself, the engine's private reading directory included.
//
// The signal handler only writes a byte into a pipe (all a handler may safely do); the event loop
// watches the pipe's other end and runs the ending there. A signal that was ignored when the
// program started (nohup, a background job of a shell without job control) stays ignored.

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace app {

class EndingSignals {
 public:
  // Installs the handlers: from now on these signals no longer kill the program (unless the
  // pipe cannot be made, when they keep their actions). At most one object at a time.
  EndingSignals();
  // Gives the handlers back their former actions.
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
};

}  // namespace app
