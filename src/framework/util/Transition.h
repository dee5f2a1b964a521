#pragma once
#include <memory>

#include "runtime/Timers.h"
#include "runtime/Tweens.h"
#include "util/Callbacks.h"

namespace qg {

// Every animation of the game goes through here; lengths come from Duration.
// A missing (null) object does nothing.
class Transition {
 public:
  // False (during a replay) makes every Duration 0.
  static inline bool enabled = true;

  // Tweens props of object to the given values (exponential ease-out), taking them
  // over from the object's running tweens. A zero length applies the values and
  // completes before returning.
  static void to(const rt::DisplayObjectPtr& object, double seconds, const rt::TweenProps& props,
                 Action onComplete = nullptr);

  // Calls callback after seconds; seconds <= 0 calls it before returning. The
  // variant with an owner skips the callback when the owner is gone by then, so a
  // delayed step never runs on a disposed object. Returns the timer (0 when run at
  // once or skipped).
  static rt::TimerId delay(double seconds, Action callback);
  static rt::TimerId delay(double seconds, Action callback, std::weak_ptr<const void> owner);

  // Stops the object's tweens of props and sets them at once.
  static void apply(const rt::DisplayObjectPtr& object, const rt::TweenProps& props);

  // Ends every running tween of object: each jumps to its end values and completes.
  static void stop(const rt::DisplayObjectPtr& object);

  // Linear tween toward props and back, `repeat` times (2 × repeat legs of seconds
  // each), ending where it started; then onComplete. seconds <= 0 changes nothing
  // and completes at once.
  static void blink(const rt::DisplayObjectPtr& object, double seconds, const rt::TweenProps& props,
                    int repeat = 1, Action onComplete = nullptr);
};

}  // namespace qg
