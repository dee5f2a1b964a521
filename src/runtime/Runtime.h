#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "runtime/HttpService.h"
#include "runtime/Services.h"
#include "runtime/Stage.h"
#include "runtime/Timers.h"
#include "runtime/Tweens.h"

namespace rt {

// The runtime's single context: clock, timers, tweens, the stage, the random source,
// the per-frame broadcast and the backend services. Everything runs on one thread.
class Runtime {
 public:
  static Runtime& get();

  // Fresh state for a test or a new run: clock 0, no timers or tweens, a new stage,
  // the default random source, no frame listeners, not the debugger. Installed
  // services stay.
  static void reset();
  // Back to the headless services (estimating measurer, blank rasterizer, no image
  // codec, recording sound, headless desktop, offline HTTP).
  static void resetServices();

  // Milliseconds since start. Tests drive it with advance().
  double now() const { return now_; }

  // One frame step: the clock moves by ms, then finished HTTP requests report, then
  // due timers run, then tweens step, then every listener of the per-frame event runs
  // (in the order they were added).
  void advance(double ms);

  Timers& timers() { return timers_; }
  Tweens& tweens() { return tweens_; }
  Stage& stage() { return *stage_; }
  const StagePtr& stagePtr() const { return stage_; }

  // Uniform random number in [0, 1).
  double random() { return random_(); }
  void setRandom(std::function<double()> source) { random_ = std::move(source); }

  // Developer facilities exist only in the debugger runtime.
  bool isDebugger() const { return debugger_; }
  void setDebugger(bool on) { debugger_ = on; }

  // The language of the shown text, a two-letter code ("" when unknown): it picks the
  // glyph forms of a Han character and the rules of line breaking.
  const std::string& textLanguage() const { return textLanguage_; }
  void setTextLanguage(std::string code) { textLanguage_ = std::move(code); }

  TextMeasurer& textMeasurer() { return *measurer_; }
  void setTextMeasurer(std::unique_ptr<TextMeasurer> m) { measurer_ = std::move(m); }
  NodeRasterizer& rasterizer() { return *rasterizer_; }
  void setRasterizer(std::unique_ptr<NodeRasterizer> r) { rasterizer_ = std::move(r); }
  ImageCodec& imageCodec() { return *codec_; }
  void setImageCodec(std::unique_ptr<ImageCodec> c) { codec_ = std::move(c); }
  SoundManager& sound() { return *sound_; }
  void setSoundManager(std::unique_ptr<SoundManager> s) { sound_ = std::move(s); }
  Desktop& desktop() { return *desktop_; }
  void setDesktop(std::unique_ptr<Desktop> d) { desktop_ = std::move(d); }
  HttpService& http() { return *http_; }
  void setHttp(std::unique_ptr<HttpService> h) { http_ = std::move(h); }

  // The window's close button (or the system's quit): the game may ask first through
  // the handler, which must lead to an exit in the end. With no handler, or when the
  // game is already leaving, the application exits at once.
  void setCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }
  void requestClose();

  // Per-frame broadcast registry, kept by EventDispatcher.
  void addFrameListener(EventDispatcher* d);
  void removeFrameListener(EventDispatcher* d);

 private:
  Runtime();
  void broadcastFrame();

  double now_ = 0;
  Timers timers_;
  Tweens tweens_;
  StagePtr stage_;
  std::function<double()> random_;
  bool debugger_ = false;
  std::string textLanguage_;
  std::function<void()> closeHandler_;
  std::vector<EventDispatcher*> frameOrder_;
  std::unordered_set<EventDispatcher*> frameSet_;
  std::unique_ptr<TextMeasurer> measurer_;
  std::unique_ptr<NodeRasterizer> rasterizer_;
  std::unique_ptr<ImageCodec> codec_;
  std::unique_ptr<SoundManager> sound_;
  std::unique_ptr<Desktop> desktop_;
  std::unique_ptr<HttpService> http_;
};

}  // namespace rt
