#pragma once
#include <functional>
#include <utility>

#include "escapes/EngineTypes.h"
#include "util/Utility.h"

namespace qg {

// The action of a use or remove binding: it may declare the bound object as its one
// parameter, or nothing. Any callable converts; it is called through Utility::execute.
class AreaAction {
 public:
  AreaAction() = default;
  AreaAction(std::nullptr_t) {}
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, AreaAction>>>
  AreaAction(F f) : _fn([f = std::move(f)](const SpritePtr& area) mutable { Utility::execute(f, area); }) {}

  void operator()(const SpritePtr& area) const {
    if (_fn) _fn(area);
  }
  explicit operator bool() const { return static_cast<bool>(_fn); }

 private:
  std::function<void(const SpritePtr&)> _fn;
};

}  // namespace qg
