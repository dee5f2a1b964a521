/*
 * Passes a tween to the runtime's tween service with its arguments unchanged and returns the
 * number that service gives.
 */
#include "util/SafeActuator.h"

#include "runtime/Runtime.h"

namespace qg {

uint64_t SafeActuator::run(const rt::DisplayObjectPtr& target, double seconds, const rt::TweenProps& props,
                           std::function<void()> onComplete, rt::TweenOptions options) {
  return rt::Runtime::get().tweens().to(target, seconds, props, std::move(onComplete), options);
}

}  // namespace qg
