#include "escapes/ScreenLayout.h"

#include <algorithm>

#include "core/Configuration.h"

namespace qg {

double ScreenLayout::generalScale() {
  return std::min(Configuration::screenWidth / DESIGN_WIDTH, Configuration::screenHeight / DESIGN_HEIGHT);
}

void ScreenLayout::fitContent(rt::DisplayObject& view) {
  if (Configuration::screenWidth <= 0 || Configuration::screenHeight <= 0) return;
  const double sw = Configuration::screenWidth, sh = Configuration::screenHeight;
  const double w = Configuration::contentWidth, h = Configuration::contentHeight;
  const double scale = std::min(sw / w, sh / h);
  view.setScale(scale);
  view.setX((sw - w * scale) / 2);
  view.setY((sh - h * scale) / 2);
}

}  // namespace qg
