#pragma once
#include <functional>

namespace qg {

// A deferred action: what rooms bind to clicks and pass as completions.
using Action = std::function<void()>;
// A condition; a missing predicate passes (see Room::evaluatePredicate).
using Predicate = std::function<bool()>;

}  // namespace qg
