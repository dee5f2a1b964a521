/*
 * Holds the program's one context and steps it frame by frame. advance() moves the clock first, so
 * whatever runs in the step reads the new time, and ends with the broadcast to the frame
 * listeners. Those listeners are kept in two members that must change together: a vector for their
 * order and a set for quick membership tests. reset() renews the state but leaves the services,
 * which resetServices() replaces.
 */
#include "runtime/Runtime.h"

#include <algorithm>
#include <random>

namespace rt {
namespace {
std::function<double()> defaultRandom() {
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  engine->discard(1);  // its first draw refills its whole state: done now, not at a click
  // The engine is held by shared pointer because std::function copies its callable: copies draw
  // from one sequence instead of repeating it.
  return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}
}  // namespace

Runtime::Runtime() : _random(defaultRandom()), _stage(std::make_shared<Stage>()) {
  _measurer = std::make_unique<EstimatingTextMeasurer>();
  _rasterizer = std::make_unique<BlankRasterizer>();
  _codec = std::make_unique<NullImageCodec>();
  _sound = std::make_unique<RecordingSoundManager>();
  _desktop = std::make_unique<HeadlessDesktop>();
  _http = std::make_unique<OfflineHttpService>();
}

Runtime& Runtime::get() {
  static Runtime runtime;
  return runtime;
}

void Runtime::reset() {
  Runtime& r = get();
  r._fileWriter.flush();
  r._timers.clearAll();
  r._tweens.clear();
  r._now = 0;
  r._timers.setNow(0);
  r._tweens.setNow(0);
  r._frameOrder.clear();
  r._frameSet.clear();
  r._stage = std::make_shared<Stage>();
  r._random = defaultRandom();
  r._debugger = false;
  r._textLanguage.clear();
  r._closeHandler = nullptr;
}

void Runtime::requestClose() {
  if (_closeHandler && !desktop().exitRequested()) {
    auto handler = _closeHandler;  // it may replace itself
    handler();
  } else {
    desktop().exitApplication();
  }
}

void Runtime::resetServices() {
  Runtime& r = get();
  r._measurer = std::make_unique<EstimatingTextMeasurer>();
  r._rasterizer = std::make_unique<BlankRasterizer>();
  r._codec = std::make_unique<NullImageCodec>();
  r._sound = std::make_unique<RecordingSoundManager>();
  r._desktop = std::make_unique<HeadlessDesktop>();
  r._http = std::make_unique<OfflineHttpService>();
}

void Runtime::advance(double ms) {
  // A negative step counts as 0, so the clock never goes back here.
  _now += ms > 0 ? ms : 0;
  // A tween started by a timer starts at this frame's time, not the last one's.
  _tweens.setNow(_now);
  _http->poll();
  _fileWriter.report();
  _sound->update();
  _timers.runDue(_now);
  _tweens.update(_now);
  broadcastFrame();
}

void Runtime::addFrameListener(EventDispatcher* d) {
  // Adding a listener twice keeps its first place and a single call per frame.
  if (_frameSet.insert(d).second) _frameOrder.push_back(d);
}

void Runtime::removeFrameListener(EventDispatcher* d) {
  if (_frameSet.erase(d)) std::erase(_frameOrder, d);
}

void Runtime::broadcastFrame() {
  // Listeners may add or remove others while they run, which would upset a loop over the vector
  // itself. One added now is first called at the next broadcast.
  auto snapshot = _frameOrder;
  for (EventDispatcher* d : snapshot) {
    if (!_frameSet.count(d)) continue;  // gone since the snapshot
    auto* node = d->asDisplayObject();
    std::shared_ptr<DisplayObject> keep = node ? node->weak_from_this().lock() : nullptr;
    Event e(EventType::ENTER_FRAME);
    d->dispatchEvent(e);
  }
}

}  // namespace rt
