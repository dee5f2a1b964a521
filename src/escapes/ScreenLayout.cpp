/*
 * Scales the design by the tighter of the two axes, so neither overflows.
 */
#include "escapes/ScreenLayout.h"

#include <algorithm>

#include "core/Configuration.h"

namespace qg {

double ScreenLayout::generalScale() {
  return std::min(Configuration::screenWidth / DESIGN_WIDTH, Configuration::screenHeight / DESIGN_HEIGHT);
}

}  // namespace qg
