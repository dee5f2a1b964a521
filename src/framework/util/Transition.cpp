/*
 * Starts, sets, ends and delays animations on the runtime's tweens and timers. Both to and blink
 * go through SafeActuator, while apply and stop address the tweens directly. A null object returns
 * early without running onComplete, so no step that must happen should hang on it.
 */
#include "util/Transition.h"

#include <vector>

#include "runtime/Runtime.h"
#include "util/SafeActuator.h"
#include "util/Utility.h"

namespace qg {

void Transition::to(const rt::DisplayObjectPtr& object, double seconds, const rt::TweenProps& props,
                    Action onComplete) {
  if (!object) return;
  SafeActuator::run(object, seconds, props, std::move(onComplete));
}

rt::TimerId Transition::delay(double seconds, Action callback) {
  if (!callback) return 0;
  if (seconds <= 0) {
    Utility::execute(callback);
    return 0;
  }
  return rt::Runtime::get().timers().setTimeout(seconds * 1000, std::move(callback));
}

rt::TimerId Transition::delay(double seconds, Action callback, std::weak_ptr<const void> owner) {
  if (!callback || owner.expired()) return 0;
  // Goes through the other overload with a wrapped callback that tests the owner again when it
  // runs. The owner is held weakly, so a pending delay does not prolong its life.
  return delay(seconds, [callback = std::move(callback), owner = std::move(owner)] {
    if (!owner.expired()) Utility::execute(callback);
  });
}

void Transition::apply(const rt::DisplayObjectPtr& object, const rt::TweenProps& props) {
  if (!object) return;
  std::vector<rt::TweenProp> names;
  for (const auto& [prop, value] : props) {
    names.push_back(prop);
    rt::Tweens::setProp(*object, prop, value);
  }
  rt::Runtime::get().tweens().cancel(object.get(), names);
}

void Transition::stop(const rt::DisplayObjectPtr& object) {
  if (!object) return;
  rt::Runtime::get().tweens().stop(object.get());
}

void Transition::blink(const rt::DisplayObjectPtr& object, double seconds, const rt::TweenProps& props,
                       int repeat, Action onComplete) {
  if (!object) return;
  if (seconds <= 0 || repeat < 1) {
    Utility::execute(onComplete);
    return;
  }
  rt::TweenOptions options;
  options.ease = rt::Ease::Linear;
  // The first leg is not a repeat: blinking 2 times gives 3 further legs, 4 in all, and an even
  // number ends back at the start.
  options.repeat = 2 * repeat - 1;
  options.reflect = true;
  SafeActuator::run(object, seconds, props, std::move(onComplete), options);
}

}  // namespace qg
