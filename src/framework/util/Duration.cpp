/*
 * Decides whether each class of animation runs: Transition::enabled switches all three, and the
 * low-cost and expensive ones also need their own setting.
 */
#include "util/Duration.h"

#include "util/Transition.h"
#include "util/UtilSettings.h"

namespace qg {

bool Duration::essentialAnimationEnabled() {
  return Transition::enabled;
}

bool Duration::lowCostAnimationEnabled() {
  return UtilSettings::lowCostAnimation && Transition::enabled;
}

bool Duration::expensiveAnimationEnabled() {
  return UtilSettings::expensiveAnimation && Transition::enabled;
}

}  // namespace qg
