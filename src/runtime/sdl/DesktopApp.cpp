#include "runtime/sdl/DesktopApp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/StopRequest.h"
#include "runtime/curl/CurlHttpService.h"
#include "runtime/sdl/DisplayRenderer.h"
#include "runtime/sdl/HeadlessServices.h"
#include "runtime/sdl/Letterbox.h"
#include "runtime/sdl/SdlImageCodec.h"
#include "runtime/sdl/SdlRasterizer.h"
#include "runtime/sdl/SdlSoundManager.h"
#include "runtime/sdl/StopSignals.h"
#include "runtime/sdl/TestStage.h"
#include "runtime/sdl/WindowSize.h"

namespace rt::sdl {
namespace {
constexpr double MAX_STEP_MS = 250;  // after a stall the game skips ahead this much at most
constexpr double HEADLESS_STEP_MS = 1000.0 / 60;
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

DesktopApp::DesktopApp(int argc, char** argv) : options_(AppOptions::parse(argc, argv)) {
  StopSignals::install();
  for (const auto& e : options_.errors) Log::write("Options: " + e);
}

DesktopApp::~DesktopApp() {
  testStage_.reset();
  // The services hold SDL resources: let them go while SDL still runs.
  Runtime::resetServices();
  closeWindow();
}

int DesktopApp::run(const std::function<void(Stage&)>& build) {
  if (!options_.errors.empty()) return 2;
  installHeadlessServices(false);
  Runtime::get().setSoundManager(std::make_unique<SdlSoundManager>());
  Runtime::get().setHttp(std::make_unique<curl::CurlHttpService>());
  bool windowed = !options_.headless && displayAvailable() && openWindow();
  if (!windowed && !options_.headless) {
    if (options_.screenshot.empty() && options_.frames < 0) {
      Log::write("No display to open the window on");
      return 1;
    }
    Log::write("No display: drawing off-screen");
  }
  Stage& stage = Runtime::get().stage();
  if (options_.testStage)
    testStage_ = std::make_unique<TestStage>(stage);
  else if (build)
    build(stage);
  return windowed ? runWindowed() : runHeadless();
}

bool DesktopApp::openWindow() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::write(std::string("Window: no video: ") + SDL_GetError());
    return false;
  }
  videoStarted_ = true;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                 (options_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow("Quelmgate 2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, flags);
  if (window_) {
    renderer_ = SDL_CreateRenderer(
        window_, -1, SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    Log::write(std::string("Window: cannot open: ") + SDL_GetError());
    closeWindow();
    return false;
  }
  SDL_RendererInfo info;
  vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  display_ = std::make_unique<DisplayRenderer>(renderer_);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  input_.clipboardText = [] {
    char* t = SDL_GetClipboardText();
    std::string s = t ? t : "";
    SDL_free(t);
    return s;
  };
  input_.onCursor = [this](bool hand) {
    if (SDL_Cursor* c = hand ? hand_ : arrow_) SDL_SetCursor(c);
  };
  SDL_StartTextInput();
  updateView();
  return true;
}

void DesktopApp::closeWindow() {
  display_.reset();
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
  hand_ = arrow_ = nullptr;
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
  if (videoStarted_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The video subsystem opened a session-bus link; only a full quit closes it.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }
  videoStarted_ = false;
}

bool DesktopApp::finished(int framesDone) const {
  if (options_.lastFrame() >= 0 && framesDone >= options_.lastFrame()) return true;
  return options_.exitOnClick && clickedAtFrame_ >= 0 && framesDone > clickedAtFrame_;
}

double DesktopApp::frameInterval() const {
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    return 1000.0 / mode.refresh_rate;
  return 1000.0 / 60;
}

int DesktopApp::runWindowed() {
  const double freq = double(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  int frames = 0;
  while (true) {
    Uint64 start = SDL_GetPerformanceCounter();
    if (!handleEvents() || Runtime::get().desktop().exitRequested() || stopRequested()) return 0;
    if (testStage_ && testStage_->clicked() && clickedAtFrame_ < 0) clickedAtFrame_ = frames;
    double elapsed = std::clamp((start - last) * 1000.0 / freq, 0.0, MAX_STEP_MS);
    last = start;
    Runtime::get().advance(elapsed);
    bool hidden = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
    if (hidden && options_.lastFrame() < 0) {
      SDL_Delay(50);  // nothing to show: keep time going, slowly
      continue;
    }
    followRealSize();
    render();
    ++frames;
    if (finished(frames)) {
      bool ok = options_.screenshot.empty() || writeScreenshot();
      SDL_RenderPresent(renderer_);
      return ok ? 0 : 1;
    }
    SDL_RenderPresent(renderer_);
    if (!vsync_) {
      double spent = (SDL_GetPerformanceCounter() - start) * 1000.0 / freq;
      double wait = frameInterval() - spent;
      if (wait >= 1) SDL_Delay(Uint32(wait));
    }
  }
}

int DesktopApp::runHeadless() {
  int frames = 0;
  int wanted = options_.lastFrame() < 0 ? 1 : options_.lastFrame();
  while (frames < wanted && !Runtime::get().desktop().exitRequested()) {
    if (stopRequested()) return 0;
    Runtime::get().advance(HEADLESS_STEP_MS);
    ++frames;
  }
  if (options_.screenshot.empty()) return 0;
  auto shot = SdlRasterizer::drawStage(Runtime::get().stage());
  return savePng(*shot, options_.screenshot) ? 0 : 1;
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
  while (SDL_PollEvent(&e)) {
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
    if (e.type == SDL_WINDOWEVENT) updateView();
    input_.handle(e);
  }
  return true;
}

void DesktopApp::toggleFullscreen() {
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  updateView();
}

// Full screen that no window manager grants leaves the window as it was while SDL
// draws for the whole screen, and the picture is cropped. Once the sizes have differed
// for longer than a window manager needs, the window goes back to being one, at its
// real size, and the letterbox follows.
void DesktopApp::followRealSize() {
  // In a window SDL hears of every change the display server makes.
  if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) {
    sizeMismatchSince_ = 0;
    return;
  }
  WindowSize real = WindowSize::real(window_), reported = WindowSize::reported(window_);
  if (real == reported || real.width <= 0 || real.height <= 0) {
    sizeMismatchSince_ = 0;
    return;
  }
  Uint64 now = SDL_GetTicks64() + 1;  // never 0, which means "none"
  if (sizeMismatchSince_ == 0) sizeMismatchSince_ = now;
  if (now - sizeMismatchSince_ < SIZE_GRACE_MS) return;
  sizeMismatchSince_ = 0;
  Log::write("Window: full screen was not granted; back in a window of " + std::to_string(real.width) +
             " x " + std::to_string(real.height));
  SDL_SetWindowFullscreen(window_, 0);
  SDL_SetWindowSize(window_, real.width, real.height);
  updateView();
}

void DesktopApp::updateView() {
  int ow = 0, oh = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_GetWindowSize(window_, &ww, &wh);
  const Stage& stage = Runtime::get().stage();
  Letterbox box(stage.stageWidth(), stage.stageHeight(), ow, oh);
  input_.setView(box, ww > 0 ? double(ow) / ww : 1, wh > 0 ? double(oh) / wh : 1);
}

void DesktopApp::render() {
  updateView();
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const Stage& stage = Runtime::get().stage();
  display_->drawStage(stage, Letterbox(stage.stageWidth(), stage.stageHeight(), ow, oh).view());
  display_->endFrame();
}

bool DesktopApp::writeScreenshot() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  BitmapData image(w, h);
  if (w <= 0 || h <= 0 ||
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), w * 4) != 0) {
    Log::write(std::string("Screenshot: cannot read the window: ") + SDL_GetError());
    return false;
  }
  for (size_t i = 3; i < image.byteSize(); i += 4) image.data()[i] = 255;  // the window is opaque
  return savePng(image, options_.screenshot);
}

}  // namespace rt::sdl
