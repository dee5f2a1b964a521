/*
 * Holds the single context together and steps it frame by frame. The constructor fills each
 * service slot, so the getters can dereference them without a check. The advance method gives
 * timers and tweens the same clock value before the frame broadcast. Run state and services are
 * reset separately, so a new run can keep the installed backends.
 */
#include "runtime/Runtime.h"

#include <algorithm>
#include <random>

namespace rt {
namespace {
std::function<double()> defaultRandom() {
  // The engine is shared because std::function needs a copyable callable; copies then continue one
  // sequence instead of repeating it.
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}
}  // namespace

Runtime::Runtime() : stage_(std::make_shared<Stage>()), random_(defaultRandom()) {
  measurer_ = std::make_unique<EstimatingTextMeasurer>();
  rasterizer_ = std::make_unique<BlankRasterizer>();
  codec_ = std::make_unique<NullImageCodec>();
  sound_ = std::make_unique<RecordingSoundManager>();
  desktop_ = std::make_unique<HeadlessDesktop>();
  http_ = std::make_unique<OfflineHttpService>();
}

Runtime& Runtime::get() {
  static Runtime runtime;
  return runtime;
}

void Runtime::reset() {
  Runtime& r = get();
  r.timers_.clearAll();
  r.tweens_.clear();
  r.now_ = 0;
  r.timers_.setNow(0);
  r.tweens_.setNow(0);
  r.frameOrder_.clear();
  r.frameSet_.clear();
  r.stage_ = std::make_shared<Stage>();
  r.random_ = defaultRandom();
  r.debugger_ = false;
  r.textLanguage_.clear();
  r.closeHandler_ = nullptr;
}

void Runtime::requestClose() {
  if (closeHandler_ && !desktop().exitRequested()) {
    auto handler = closeHandler_;  // it may replace itself
    handler();
  } else {
    desktop().exitApplication();
  }
}

// Each assignment destroys the previous service, so references taken earlier from the getters must
// not be used afterwards.
void Runtime::resetServices() {
  Runtime& r = get();
  r.measurer_ = std::make_unique<EstimatingTextMeasurer>();
  r.rasterizer_ = std::make_unique<BlankRasterizer>();
  r.codec_ = std::make_unique<NullImageCodec>();
  r.sound_ = std::make_unique<RecordingSoundManager>();
  r.desktop_ = std::make_unique<HeadlessDesktop>();
  r.http_ = std::make_unique<OfflineHttpService>();
}

void Runtime::advance(double ms) {
  // The clock never runs backwards: a step of -5 counts as 0.
  now_ += ms > 0 ? ms : 0;
  // A tween started by a timer starts at this frame's time, not the last one's.
  tweens_.setNow(now_);
  http_->poll();
  timers_.runDue(now_);
  tweens_.update(now_);
  broadcastFrame();
}

void Runtime::addFrameListener(EventDispatcher* d) {
  // The set refuses duplicates and the vector keeps the order, so a second add neither repeats nor
  // moves a listener. Both must change together.
  if (frameSet_.insert(d).second) frameOrder_.push_back(d);
}

void Runtime::removeFrameListener(EventDispatcher* d) {
  if (frameSet_.erase(d)) std::erase(frameOrder_, d);
}

void Runtime::broadcastFrame() {
  // Listeners may add or remove others while running. The copy keeps the iteration valid, and one
  // added now waits for the next frame.
  auto snapshot = frameOrder_;
  for (EventDispatcher* d : snapshot) {
    if (!frameSet_.count(d)) continue;  // gone since the snapshot
    auto* node = dynamic_cast<DisplayObject*>(d);
    // Keeps a display object alive until its dispatch returns, even if a listener drops the last
    // other reference to it.
    std::shared_ptr<DisplayObject> keep = node ? node->weak_from_this().lock() : nullptr;
    Event e(EventType::ENTER_FRAME);
    d->dispatchEvent(e);
  }
}

}  // namespace rt
