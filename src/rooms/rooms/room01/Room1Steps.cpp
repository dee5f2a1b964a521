#include "rooms/room01/Room1Steps.h"

namespace qg {

Walkthrough Room1Steps::walkthrough() {
  // The tutorial: the companion leads the way, so there are no steps.
  return {};
}

}  // namespace qg
