#pragma once

#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"

namespace qg {

// The game is laid out on a 960 x 640 design screen and scaled to the real one; every
// part of a room takes its scale from here.
class ScreenLayout {
 public:
  static constexpr double DESIGN_WIDTH = 960;
  static constexpr double DESIGN_HEIGHT = 640;

  // The scale of the design screen that fits the configured screen.
  static double generalScale();
  // Scales a menu screen or popup laid out on the menus' canvas to fit the screen, centred.
  static void fitContent(rt::DisplayObject& view);
  // Where on the screen the menus' canvas lies once fitted; empty before the screen is known.
  static rt::Rectangle contentArea();
};

}  // namespace qg
