#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/PropTable.h"

namespace rt {

enum class TweenProp { Alpha, X, Y, Rotation, ScaleX, ScaleY };
constexpr size_t TWEEN_PROP_COUNT = 6;
using TweenProps = PropTable<TweenProp, double, TWEEN_PROP_COUNT>;

enum class Ease { ExpoOut, Linear };

struct TweenOptions {
  Ease ease = Ease::ExpoOut;
  // Extra runs after the first; with reflect each extra run goes the other way.
  int repeat = 0;
  bool reflect = false;
};

// Numeric property tweens over seconds. A new tween takes over the properties it
// names from the object's running tweens, which stop there without completing (a
// tween left with no properties is dropped). Tweens never change visibility. A
// zero-length tween applies its end values and completes before `to` returns. A
// missing target starts nothing.
class Tweens {
 public:
  // Returns an id (0 when nothing started, which includes zero-length tweens).
  uint64_t to(const DisplayObjectPtr& target, double seconds, const TweenProps& props,
              std::function<void()> onComplete = nullptr, TweenOptions options = {});
  // Ends every running tween of the object at once: each jumps to its end values and
  // then completes. Tweens are detached first, so a completion that starts or stops
  // tweens is safe and none completes twice.
  void stop(const DisplayObject* target);
  // Stops the named properties without completing (used by apply()).
  void cancel(const DisplayObject* target, const std::vector<TweenProp>& props);
  void cancelAll(const DisplayObject* target);  // no completions
  bool isTweening(const DisplayObject* target) const;
  size_t running() const { return _tweens.size(); }
  void clear();

  // Steps every tween to `nowMs`; completions run after the step.
  void update(double nowMs);
  void setNow(double nowMs) { _now = nowMs; }

  static void setProp(DisplayObject& o, TweenProp p, double v);
  static double getProp(const DisplayObject& o, TweenProp p);
  static double ease(Ease e, double k);

 private:
  struct Tween {
    uint64_t id;
    DisplayObjectWeak target;
    const DisplayObject* key;
    double start, durationMs;
    PropTable<TweenProp, std::pair<double, double>, TWEEN_PROP_COUNT> props;  // from, to
    std::function<void()> onComplete;
    TweenOptions options;
    int runsDone = 0;
  };
  void applyAt(Tween& t, double k, bool reversed);
  void cancelProps(const DisplayObject* target, const TweenProps& props);
  std::vector<std::shared_ptr<Tween>> _tweens;
  uint64_t _next = 1;
  double _now = 0;
};

}  // namespace rt
