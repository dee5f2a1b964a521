/*
 * Answers which kinds of animation may run; with Transition::enabled off all three say no,
 * whatever the Configuration switches hold.
 */
#include "util/Duration.h"

#include "core/Configuration.h"
#include "util/Transition.h"

namespace qg {

bool Duration::essentialAnimationEnabled() {
  return Transition::enabled;
}

bool Duration::lowCostAnimationEnabled() {
  return Configuration::lowCostAnimation && Transition::enabled;
}

bool Duration::expensiveAnimationEnabled() {
  return Configuration::expensiveAnimation && Transition::enabled;
}

}  // namespace qg
