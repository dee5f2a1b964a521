#include "runtime/sdl/DesktopApp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <thread>
#include <utility>

#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/PictureKeeper.h"
#include "runtime/Runtime.h"
#include "runtime/StopRequest.h"
#include "runtime/curl/CurlHttpService.h"
#include "runtime/sdl/DisplayRenderer.h"
#include "runtime/sdl/FontLibrary.h"
#include "runtime/sdl/HeadlessServices.h"
#include "runtime/sdl/IdleSlice.h"
#include "runtime/sdl/Letterbox.h"
#include "runtime/sdl/SdlImageCodec.h"
#include "runtime/sdl/SdlRasterizer.h"
#include "runtime/sdl/SdlSoundManager.h"
#include "runtime/sdl/StopSignals.h"
#include "runtime/sdl/TestStage.h"
#include "runtime/sdl/WindowRenderer.h"
#include "runtime/sdl/WindowSize.h"

namespace rt::sdl {
namespace {
constexpr double MAX_STEP_MS = 250;  // after a stall the game skips ahead this much at most
constexpr double HEADLESS_STEP_MS = 1000.0 / 60;
constexpr std::chrono::milliseconds IDLE_SLICE{4};
// How long SDL's idea of the window's size may differ from the real one: a window
// manager takes a moment to carry out a full-screen request.
constexpr Uint64 SIZE_GRACE_MS = 1000;

// Whether a window could open at all; probing every video driver with no display is
// slow and leaves the failed drivers' allocations behind.
bool displayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* v = std::getenv(name);
    if (v && *v) return true;
  }
  return false;
}

// Decodes the pictures the stage shows, for its first frame.
void decodeShown(const DisplayObject& node) {
  if (!node.visible() || node.alpha() <= 0) return;
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(&node))
    if (const BitmapData* picture = bitmap->bitmapData().get(); picture && !picture->ready()) picture->data();
  for (const auto& child : node.children()) decodeShown(*child);
}

bool savePng(const BitmapData& image, const std::string& path) {
  auto png = SdlImageCodec().encodePng(image);
  if (png.empty() || !Files::writeBytes(path, png)) {
    Log::write("Screenshot: cannot write " + path);
    return false;
  }
  Log::write("Screenshot written: " + path);
  return true;
}
}  // namespace

DesktopApp::DesktopApp(int argc, char** argv) : _options(AppOptions::parse(argc, argv)) {
  StopSignals::install();
  Log::setDebug(_options.debug);
}

DesktopApp::~DesktopApp() {
  _testStage.reset();
  // The services hold SDL resources: let them go while SDL still runs.
  Runtime::resetServices();
  closeWindow();
}

int DesktopApp::run(const std::function<void(Stage&)>& build, const std::function<bool()>& canStart) {
  if (!_options.errors.empty()) return 2;
  installHeadlessServices(false);
  if (canStart && !_options.testStage && !canStart()) return 1;
  auto sounds = std::make_unique<SdlSoundManager>(SdlSoundManager::Device::OpenLater);
  _sounds = sounds.get();
  Runtime::get().setSoundManager(std::move(sounds));
  // Opened after the first frame: loading it beside the window's graphics driver held
  // both up.
  auto http = std::make_unique<curl::CurlHttpService>(curl::CurlHttpService::Opening::WhenAsked);
  _http = http.get();
  Runtime::get().setHttp(std::move(http));
  const bool video = !_options.headless && displayAvailable() && startVideo();
  // While the window and its renderer are made, this thread waiting on the display and
  // the graphics driver, another thread looks the fonts up and, for the window, builds
  // the game, takes its first step and decodes the pictures of its first frame; this
  // one takes over once the window is open. Not before the video driver has started,
  // which sets the process's locale for a moment.
  Stage& stage = Runtime::get().stage();
  const bool ahead = video && build && !_options.testStage;
  auto started = std::async(std::launch::async, [&] {
    FontLibrary::get().prepare();
    if (!ahead) return;
    build(stage);
    Runtime::get().advance(0);
    decodeShown(stage);
  });
  const bool windowed = video && openWindow();
  started.get();
  if (!windowed && !_options.headless) {
    if (_options.screenshot.empty() && _options.frames < 0) {
      Log::write("No display to open the window on");
      return 1;
    }
    Log::write("No display: drawing off-screen");
  }
  if (_options.testStage)
    _testStage = std::make_unique<TestStage>(stage);
  else if (build && !ahead)
    build(stage);
  return windowed ? runWindowed(ahead) : runHeadless(ahead);
}

bool DesktopApp::startVideo() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::write(std::string("Window: no video: ") + SDL_GetError());
    return false;
  }
  _videoStarted = true;
  return true;
}

bool DesktopApp::openWindow() {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                 (_options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  _window = SDL_CreateWindow("Quelmgate 2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _options.width,
                             _options.height, flags);
  if (_window) {
    SDL_SetWindowMinimumSize(_window, AppOptions::MIN_WIDTH, AppOptions::MIN_HEIGHT);
    const WindowRenderer::Opened opened = WindowRenderer::open(_window, _options.vsync);
    _renderer = opened.renderer;
    _vsync = opened.vsync;
  }
  if (!_renderer) {
    Log::write(std::string("Window: cannot open: ") + SDL_GetError());
    closeWindow();
    return false;
  }
  _display = std::make_unique<DisplayRenderer>(_renderer);
  _idle = std::make_unique<IdleSlice>(*_display);
  _hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  _arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  _input.clipboardText = [] {
    char* t = SDL_GetClipboardText();
    std::string s = t ? t : "";
    SDL_free(t);
    return s;
  };
  _input.onCursor = [this](bool hand) {
    if (SDL_Cursor* c = hand ? _hand : _arrow) SDL_SetCursor(c);
  };
  SDL_StartTextInput();
  updateView();
  return true;
}

void DesktopApp::closeWindow() {
  _idle.reset();
  _display.reset();
  if (_hand) SDL_FreeCursor(_hand);
  if (_arrow) SDL_FreeCursor(_arrow);
  _hand = _arrow = nullptr;
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_window) SDL_DestroyWindow(_window);
  _renderer = nullptr;
  _window = nullptr;
  if (_videoStarted) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The video subsystem opened a session-bus link; only a full quit closes it.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }
  _videoStarted = false;
}

bool DesktopApp::finished(int framesDone) const {
  if (_options.lastFrame() >= 0 && framesDone >= _options.lastFrame()) return true;
  return _options.exitOnClick && _clickedAtFrame >= 0 && framesDone > _clickedAtFrame;
}

double DesktopApp::frameInterval() const {
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(_window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    return 1000.0 / mode.refresh_rate;
  return 1000.0 / 60;
}

namespace {
std::function<void()>& turnProbe() {
  static std::function<void()> probe;
  return probe;
}
}  // namespace

void DesktopApp::setTurnProbe(std::function<void()> probe) {
  turnProbe() = std::move(probe);
}

// `stepped`: the game's first step was taken while the window opened.
int DesktopApp::runWindowed(bool stepped) {
  const double freq = double(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  int frames = 0;
  while (true) {
    Uint64 start = SDL_GetPerformanceCounter();
    if (turnProbe()) turnProbe()();
    if (!handleEvents() || Runtime::get().desktop().exitRequested() || stopRequested()) return 0;
    if (_testStage && _testStage->clicked() && _clickedAtFrame < 0) _clickedAtFrame = frames;
    double elapsed = std::clamp((start - last) * 1000.0 / freq, 0.0, MAX_STEP_MS);
    last = start;
    if (!std::exchange(stepped, false)) Runtime::get().advance(elapsed);
    bool hidden = (SDL_GetWindowFlags(_window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
    if (hidden && _options.lastFrame() < 0) {
      SDL_Delay(50);  // nothing to show: keep time going, slowly
      continue;
    }
    followRealSize();
    // A frame that would show what is on the screen already is neither drawn nor shown;
    // a frame after input is, and so is the last one.
    const bool last = finished(frames + 1);
    const bool drawn = render(_heard || last, last);
    ++frames;
    if (finished(frames)) {
      bool ok = _options.screenshot.empty() || writeScreenshot();
      SDL_RenderPresent(_renderer);
      return ok ? 0 : 1;
    }
    if (drawn) SDL_RenderPresent(_renderer);
    _presented = _presented || drawn;
    if (frames == 1) {  // the first frame is on the screen: now the slow part
      openSound(true);
      openHttp();
      Log::debug("First frame shown");
    }
    finishSound();
    // Idle time: the pictures of the scenes on show and one step away, decoded off this
    // thread, are made textures within a slice a frame, so that a scene's first showing
    // does neither in its frame; pictures not needed are freed.
    _idle->run(Runtime::get().stage(), std::chrono::steady_clock::now() + IDLE_SLICE);
    // Vsync paces the frames shown; the others wait here.
    if (!drawn || !_vsync) {
      double spent = (SDL_GetPerformanceCounter() - start) * 1000.0 / freq;
      double wait = frameInterval() - spent;
      if (wait >= 1) SDL_Delay(Uint32(wait));
    }
  }
}

// With a frame count the frames run as fast as they can; without one the game runs at
// the pace of a real one until it exits or is stopped.
int DesktopApp::runHeadless(bool stepped) {
  const int wanted = _options.lastFrame();
  const auto step = std::chrono::duration<double, std::milli>(HEADLESS_STEP_MS);
  int frames = 0;
  while ((wanted < 0 || frames < wanted) && !Runtime::get().desktop().exitRequested()) {
    if (stopRequested()) return 0;
    const auto start = std::chrono::steady_clock::now();
    if (!std::exchange(stepped, false)) Runtime::get().advance(HEADLESS_STEP_MS);
    if (++frames == 1) {
      openSound(false);
      openHttp();
      if (wanted < 0) Log::write("Running headless until stopped");
    }
    // As the window's idle time does, without textures: pictures decoded by need and
    // freed when not, so that a headless run holds what the game holds.
    PictureKeeper::shared().idle(Runtime::get().stage(), std::chrono::steady_clock::now() + IDLE_SLICE);
    if (wanted < 0) std::this_thread::sleep_until(start + step);
  }
  if (_options.screenshot.empty()) return 0;
  auto shot = SdlRasterizer::drawStage(Runtime::get().stage());
  return savePng(*shot, _options.screenshot) ? 0 : 1;
}

void DesktopApp::openSound(bool inBackground) {
  // The runtime still holds the manager this app made, unless something replaced it.
  if (!_sounds || &Runtime::get().sound() != _sounds) {
    _sounds = nullptr;
  } else if (inBackground) {
    _sounds->openDeviceInBackground();
  } else {
    _sounds->openDevice();
    _sounds = nullptr;
  }
}

void DesktopApp::openHttp() {
  // The runtime still holds the service this app made, unless something replaced it.
  if (_http && &Runtime::get().http() == _http) _http->openLibrary();
  _http = nullptr;
}

// Starts the sounds asked for while the device was being found, once it is.
void DesktopApp::finishSound() {
  if (!_sounds) return;
  if (&Runtime::get().sound() != _sounds || _sounds->finishOpening()) _sounds = nullptr;
}

// A signal asked the game to end: it ends as when the window closes, between frames,
// so every save already started is whole on the disk.
bool DesktopApp::stopRequested() {
  if (!StopRequest::pending()) return false;
  const int number = StopRequest::signalNumber();
  Log::write("Stopping: " +
             std::string(number == SIGINT    ? "SIGINT"
                         : number == SIGTERM ? "SIGTERM"
                                             : "a signal") +
             " received");
  Runtime::get().desktop().exitApplication();
  return true;
}

bool DesktopApp::handleEvents() {
  SDL_Event e;
  _heard = false;
  while (SDL_PollEvent(&e)) {
    _heard = true;
    if (e.type == SDL_QUIT) {
      // Closing the window asks the game first; the game always lets it close in the end.
      if (!Runtime::get().desktop().exitRequested()) Runtime::get().requestClose();
      if (Runtime::get().desktop().exitRequested()) return false;
      continue;
    }
    if (e.type == SDL_KEYDOWN && !e.key.repeat &&
        (e.key.keysym.sym == SDLK_F11 ||
         (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
      toggleFullscreen();
      continue;
    }
    if (e.type == SDL_WINDOWEVENT) {
      updateView();
      _display->forgetFrame();  // the window's surface may be made anew
    }
    _input.handle(e);
  }
  return true;
}

void DesktopApp::toggleFullscreen() {
  bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  updateView();
}

// Full screen that no window manager grants leaves the window as it was while SDL
// draws for the whole screen, and the picture is cropped. Once the sizes have differed
// for longer than a window manager needs, the window goes back to being one, at its
// real size, and the letterbox follows.
void DesktopApp::followRealSize() {
  // In a window SDL hears of every change the display server makes.
  if (!(SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN)) {
    _sizeMismatchSince = 0;
    return;
  }
  WindowSize real = WindowSize::real(_window), reported = WindowSize::reported(_window);
  if (real == reported || real.width <= 0 || real.height <= 0) {
    _sizeMismatchSince = 0;
    return;
  }
  Uint64 now = SDL_GetTicks64() + 1;  // never 0, which means "none"
  if (_sizeMismatchSince == 0) _sizeMismatchSince = now;
  if (now - _sizeMismatchSince < SIZE_GRACE_MS) return;
  _sizeMismatchSince = 0;
  Log::write("Window: full screen was not granted; back in a window of " + std::to_string(real.width) +
             " x " + std::to_string(real.height));
  SDL_SetWindowFullscreen(_window, 0);
  SDL_SetWindowSize(_window, real.width, real.height);
  updateView();
}

void DesktopApp::updateView() {
  int ow = 0, oh = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(_renderer, &ow, &oh);
  SDL_GetWindowSize(_window, &ww, &wh);
  const Stage& stage = Runtime::get().stage();
  Letterbox box(stage.stageWidth(), stage.stageHeight(), ow, oh);
  _input.setView(box, ww > 0 ? double(ow) / ww : 1, wh > 0 ? double(oh) / wh : 1);
}

bool DesktopApp::render(bool always, bool last) {
  updateView();
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(_renderer, &ow, &oh);
  const Stage& stage = Runtime::get().stage();
  // Once something is on the screen it stays there while the next frame's pictures are
  // still coming in, rather than a frame doing their work late.
  if (_presented && !last && _idle->holdsBack(stage)) return false;
  const Matrix view = Letterbox(stage.stageWidth(), stage.stageHeight(), ow, oh).view();
  if (!_shown.changed(stage, view, ow, oh) && !always) return false;
  _display->drawStage(stage, view);
  _display->endFrame();
  return true;
}

bool DesktopApp::writeScreenshot() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_renderer, &w, &h);
  BitmapData image(w, h);
  if (w <= 0 || h <= 0 ||
      SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), w * 4) != 0) {
    Log::write(std::string("Screenshot: cannot read the window: ") + SDL_GetError());
    return false;
  }
  for (size_t i = 3; i < image.byteSize(); i += 4) image.data()[i] = 255;  // the window is opaque
  return savePng(image, _options.screenshot);
}

}  // namespace rt::sdl
