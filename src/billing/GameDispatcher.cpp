/*
 * Gives every caller the same event dispatcher, created on first use.
 */
#include "billing/GameDispatcher.h"

#include <memory>

namespace qg {

rt::EventDispatcher& GameDispatcher::dispatcher() {
  static auto _dispatcher = std::make_unique<rt::EventDispatcher>();
  return *_dispatcher;
}

}  // namespace qg
