#include "billing/GameDispatcher.h"

namespace qg {

// Never destroyed: listeners leave it as late as the shell's own end, after statics go.
rt::EventDispatcher& GameDispatcher::dispatcher() {
  static auto* _dispatcher = new rt::EventDispatcher();
  return *_dispatcher;
}

}  // namespace qg
