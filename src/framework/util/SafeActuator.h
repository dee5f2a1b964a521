#pragma once
#include <functional>

#include "runtime/Tweens.h"

namespace qg {

// The game's tween runner. Our tweens never touch visibility (the runtime's tweens
// guarantee it), so an opacity tween to or from 0 leaves showing and hiding to us.
class SafeActuator {
 public:
  static uint64_t run(const rt::DisplayObjectPtr& target, double seconds, const rt::TweenProps& props,
                      std::function<void()> onComplete = nullptr, rt::TweenOptions options = {});
};

}  // namespace qg
