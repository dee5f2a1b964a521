#pragma once
#include <csignal>

namespace rt {

// A request from outside (SIGTERM, SIGINT) to end the program. The signal handler only
// records it; the frame loop, and any long piece of work between its steps, polls it
// and ends the way closing the window does.
class StopRequest {
 public:
  // Safe inside a signal handler: stores the signal's number and nothing else.
  static void record(int signalNumber) noexcept { _signal = signalNumber; }
  static bool pending() noexcept { return _signal != 0; }
  // The signal that asked, 0 for none.
  static int signalNumber() noexcept { return _signal; }
  static void clear() noexcept { _signal = 0; }  // tests

 private:
  static inline volatile std::sig_atomic_t _signal = 0;
};

}  // namespace rt
