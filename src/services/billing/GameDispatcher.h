#pragma once
#include "runtime/EventDispatcher.h"

namespace qg {

// The game's event bus: one dispatcher for notices between parts that do not know
// each other, created on first use and never replaced.
class GameDispatcher {
 public:
  static rt::EventDispatcher& dispatcher();
};

}  // namespace qg
