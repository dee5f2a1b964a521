#include "runtime/sdl/StopSignals.h"

#include <SDL.h>

#include <csignal>

#include "runtime/StopRequest.h"

namespace rt::sdl {
namespace {
void recordStop(int signalNumber) {
  StopRequest::record(signalNumber);
}
}  // namespace

void StopSignals::install() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = recordStop;
  sigemptyset(&action.sa_mask);
  // A system call that the signal cuts short carries on: a save being written finishes.
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

}  // namespace rt::sdl
