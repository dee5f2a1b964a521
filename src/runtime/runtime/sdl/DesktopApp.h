#pragma once
#include <SDL.h>

#include <functional>
#include <memory>

#include "runtime/Stage.h"
#include "runtime/sdl/AppOptions.h"
#include "runtime/sdl/FrameRecord.h"
#include "runtime/sdl/InputRouter.h"

namespace rt::curl {
class CurlHttpService;
}

namespace rt::sdl {

class DisplayRenderer;
class IdleSlice;
class SdlSoundManager;
class TestStage;

// The desktop program: a resizable "Quelmgate 2" window showing the stage letterboxed
// at the display's pixel density, the frame loop (vsync, or a cap without it; asleep
// while hidden; a frame that would show nothing new is neither drawn nor shown, and
// the loop sleeps until the next frame's time), input, full screen on F11 or Alt+Enter,
// and the SDL services.
//
//   rt::sdl::DesktopApp app(argc, argv);
//   return app.run([](rt::Stage& stage) { /* build the game */ });
class DesktopApp {
 public:
  DesktopApp(int argc, char** argv);
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  const AppOptions& options() const { return _options; }
  // Builds the stage (or the test stage) and runs until the application exits, the
  // window closes or the frame count runs out. Returns the process exit code: 1 at once
  // when canStart (asked before the window opens) says no.
  int run(const std::function<void(Stage&)>& build, const std::function<bool()>& canStart = {});
  // For tools that measure the frame pace: runs as each turn of the window's loop begins,
  // before the turn's input, step, drawing and wait.
  static void setTurnProbe(std::function<void()> probe);

 private:
  bool startVideo();
  bool openWindow();
  void closeWindow();
  int runWindowed(bool stepped);
  int runHeadless(bool stepped);
  bool handleEvents();
  bool stopRequested();
  bool render(bool always, bool last);
  void updateView();
  void followRealSize();
  void toggleFullscreen();
  bool writeScreenshot();
  void openSound(bool inBackground);
  void openHttp();
  void finishSound();
  bool finished(int framesDone) const;
  double frameInterval() const;

  AppOptions _options;
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  std::unique_ptr<DisplayRenderer> _display;
  std::unique_ptr<IdleSlice> _idle;
  std::unique_ptr<TestStage> _testStage;
  InputRouter _input;
  FrameRecord _shown;                      // what the screen shows
  bool _presented = false;                 // a frame has been shown
  bool _heard = false;                     // an event came this loop turn
  SdlSoundManager* _sounds = nullptr;      // until its device is open
  curl::CurlHttpService* _http = nullptr;  // until its library is being opened
  SDL_Cursor* _hand = nullptr;
  SDL_Cursor* _arrow = nullptr;
  bool _vsync = false;
  bool _videoStarted = false;
  int _clickedAtFrame = -1;
  Uint64 _sizeMismatchSince = 0;  // SDL_GetTicks64() + 1 when SDL's size first differed from the real one
};

}  // namespace rt::sdl
