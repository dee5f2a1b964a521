/*
 * Fits the design screen and the menus' canvas to the configured screen, taking the smaller of the
 * two axis ratios so that neither side overflows.
 */
#include "escapes/ScreenLayout.h"

#include <algorithm>

#include "core/Configuration.h"

namespace qg {

double ScreenLayout::generalScale() {
  return std::min(Configuration::screenWidth / DESIGN_WIDTH, Configuration::screenHeight / DESIGN_HEIGHT);
}

void ScreenLayout::fitContent(rt::DisplayObject& view) {
  const rt::Rectangle area = contentArea();
  if (area.isEmpty()) return;
  view.setScale(area.width / Configuration::contentWidth);
  view.setX(area.x);
  view.setY(area.y);
}

rt::Rectangle ScreenLayout::contentArea() {
  if (Configuration::screenWidth <= 0 || Configuration::screenHeight <= 0) return {};
  const double sw = Configuration::screenWidth, sh = Configuration::screenHeight;
  const double w = Configuration::contentWidth, h = Configuration::contentHeight;
  const double scale = std::min(sw / w, sh / h);
  // A canvas of 800 x 600 on a 1600 x 900 screen scales by min(2, 1.5) = 1.5 and lies at x 200, y
  // 0, 1200 wide and 900 high.
  return {(sw - w * scale) / 2, (sh - h * scale) / 2, w * scale, h * scale};
}

}  // namespace qg
