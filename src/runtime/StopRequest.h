#pragma once
#include <csignal>

namespace rt {

// A request from outside (SIGTERM, SIGINT) to end the program. The signal handler only
// records it; the frame loop, and any long piece of work between its steps, polls it
// and ends the way closing the window does.
class StopRequest {
 public:
  // Safe inside a signal handler: stores the signal's number and nothing else.
  static void record(int signalNumber) noexcept { signal_ = signalNumber; }
  static bool pending() noexcept { return signal_ != 0; }
  // The signal that asked, 0 for none.
  static int signalNumber() noexcept { return signal_; }
  static void clear() noexcept { signal_ = 0; }  // tests

 private:
  static inline volatile std::sig_atomic_t signal_ = 0;
};

}  // namespace rt
