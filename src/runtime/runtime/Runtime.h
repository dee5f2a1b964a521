#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "runtime/FileWriter.h"
#include "runtime/HttpService.h"
#include "runtime/Services.h"
#include "runtime/Stage.h"
#include "runtime/Timers.h"
#include "runtime/Tweens.h"

namespace rt {

// The runtime's single context: clock, timers, tweens, the stage, the random source,
// the per-frame broadcast and the backend services. Everything runs on one thread, but
// for the disk work of the file writer.
class Runtime {
 public:
  static Runtime& get();

  // Fresh state for a test or a new run: the files handed to the writer on the disk,
  // clock 0, no timers or tweens, a new stage,
  // the default random source, no frame listeners, not the debugger. Installed
  // services stay.
  static void reset();
  // Back to the headless services (estimating measurer, blank rasterizer, no image
  // codec, recording sound, headless desktop, offline HTTP).
  static void resetServices();

  // Milliseconds since start. Tests drive it with advance().
  double now() const { return _now; }

  // One frame step: the clock moves by ms, then finished HTTP requests and file writes
  // report, the effects asked for start, then due timers run, then tweens step, then every listener of the
  // per-frame event runs (in the order they were added).
  void advance(double ms);

  Timers& timers() { return _timers; }
  // Writes off the frame thread (room saves); it outlives the stage, so whatever the
  // stage's objects hand it as they go is still written.
  FileWriter& fileWriter() { return _fileWriter; }
  Tweens& tweens() { return _tweens; }
  Stage& stage() { return *_stage; }
  const StagePtr& stagePtr() const { return _stage; }

  // Uniform random number in [0, 1).
  double random() { return _random(); }
  void setRandom(std::function<double()> source) { _random = std::move(source); }

  // Developer facilities exist only in the debugger runtime.
  bool isDebugger() const { return _debugger; }
  void setDebugger(bool on) { _debugger = on; }

  // The language of the shown text, a two-letter code ("" when unknown): it picks the
  // glyph forms of a Han character and the rules of line breaking.
  const std::string& textLanguage() const { return _textLanguage; }
  void setTextLanguage(std::string code) { _textLanguage = std::move(code); }

  TextMeasurer& textMeasurer() { return *_measurer; }
  void setTextMeasurer(std::unique_ptr<TextMeasurer> m) { _measurer = std::move(m); }
  NodeRasterizer& rasterizer() { return *_rasterizer; }
  void setRasterizer(std::unique_ptr<NodeRasterizer> r) { _rasterizer = std::move(r); }
  ImageCodec& imageCodec() { return *_codec; }
  void setImageCodec(std::unique_ptr<ImageCodec> c) { _codec = std::move(c); }
  SoundManager& sound() { return *_sound; }
  void setSoundManager(std::unique_ptr<SoundManager> s) { _sound = std::move(s); }
  Desktop& desktop() { return *_desktop; }
  void setDesktop(std::unique_ptr<Desktop> d) { _desktop = std::move(d); }
  HttpService& http() { return *_http; }
  void setHttp(std::unique_ptr<HttpService> h) { _http = std::move(h); }

  // The window's close button (or the system's quit): the game may ask first through
  // the handler, which must lead to an exit in the end. With no handler, or when the
  // game is already leaving, the application exits at once.
  void setCloseHandler(std::function<void()> handler) { _closeHandler = std::move(handler); }
  void requestClose();

  // Per-frame broadcast registry, kept by EventDispatcher.
  void addFrameListener(EventDispatcher* d);
  void removeFrameListener(EventDispatcher* d);

 private:
  Runtime();
  void broadcastFrame();

  FileWriter _fileWriter;  // first: the last to go
  double _now = 0;
  Timers _timers;
  Tweens _tweens;
  std::function<double()> _random;
  bool _debugger = false;
  std::string _textLanguage;
  std::function<void()> _closeHandler;
  std::vector<EventDispatcher*> _frameOrder;
  std::unordered_set<EventDispatcher*> _frameSet;
  std::unique_ptr<TextMeasurer> _measurer;
  std::unique_ptr<NodeRasterizer> _rasterizer;
  std::unique_ptr<ImageCodec> _codec;
  std::unique_ptr<SoundManager> _sound;
  std::unique_ptr<Desktop> _desktop;
  std::unique_ptr<HttpService> _http;
  StagePtr _stage;  // last: its objects use everything above as they go
};

}  // namespace rt
