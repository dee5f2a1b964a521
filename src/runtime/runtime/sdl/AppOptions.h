#pragma once
#include <string>
#include <vector>

namespace rt::sdl {

// The program's whole command line, the game's options with the desktop's. A value
// follows its option ("--room 3") or joins it ("--room=3"); an option it does not know,
// a value where none belongs and a number out of range are errors.
struct AppOptions {
  static constexpr int MIN_WIDTH = 480;  // below this the menus' text is cut off
  static constexpr int MIN_HEIGHT = 320;

  int width = 960;           // --width W: window width in points
  int height = 640;          // --height H
  std::string screenshot;    // --screenshot FILE: PNG of the screen after the last frame
  int frames = -1;           // --frames N: quit after N frames (-1: run until closed)
  bool testStage = false;    // --test-stage: a tiny scene of its own instead of the game
  bool exitOnClick = false;  // --exit-on-click: with --test-stage, quit one frame after the box is clicked
  bool fullscreen = false;   // --fullscreen
  bool headless = false;     // --headless: no window; draw with the software renderer
  bool vsync = true;         // --no-vsync
  int room = 0;              // --room N: start in room N (0: on the cover)
  bool debug = false;        // --debug: the developer facilities and the trace lines
  bool help = false;         // --help, -h: print the usage and quit
  bool version = false;      // --version: print the version and quit
  std::vector<std::string> errors;

  static AppOptions parse(int argc, const char* const* argv);
  // What --help prints, one option a line.
  static std::string usage();
  // The frame after which the program quits, -1 for none: --frames N, else the first
  // frame when a screenshot is all that is asked for.
  int lastFrame() const;
};

}  // namespace rt::sdl
