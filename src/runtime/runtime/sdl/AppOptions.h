#pragma once
#include <string>
#include <vector>

namespace rt::sdl {

// The desktop program's command line. Options it does not know are kept, in order, for
// the game (--room N, --debug, ...).
struct AppOptions {
  int width = 960;           // --width W: window width in points
  int height = 640;          // --height H
  std::string screenshot;    // --screenshot FILE: PNG of the screen after the last frame
  int frames = -1;           // --frames N: quit after N frames (-1: run until closed)
  bool testStage = false;    // --test-stage: a tiny scene of its own instead of the game
  bool exitOnClick = false;  // --exit-on-click: with --test-stage, quit one frame after the box is clicked
  bool fullscreen = false;   // --fullscreen
  bool headless = false;     // --headless: no window; draw with the software renderer
  bool vsync = true;         // --no-vsync
  std::vector<std::string> extra;
  std::vector<std::string> errors;

  static AppOptions parse(int argc, const char* const* argv);
  // The frame after which the program quits, -1 for none: --frames N, else the first
  // frame when a screenshot is all that is asked for.
  int lastFrame() const;
  // The value after a game option in `extra` ("" when absent).
  std::string extraValue(const std::string& name) const;
  bool hasExtra(const std::string& name) const;
};

}  // namespace rt::sdl
