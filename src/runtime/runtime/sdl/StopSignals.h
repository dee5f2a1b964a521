#pragma once

namespace rt::sdl {

// SIGTERM and SIGINT end the game cleanly, windowed or not: their handler records the
// request in StopRequest and the frame loop ends at its next turn, after the save in
// progress is on the disk. SDL's own handlers are kept out: they only queue a quit
// event, which a headless run never reads.
class StopSignals {
 public:
  // Call before SDL starts any subsystem.
  static void install();
};

}  // namespace rt::sdl
