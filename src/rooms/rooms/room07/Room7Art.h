#pragma once
#include <utility>

#include "export/DocumentCatalog.h"
#include "runtime/BitmapData.h"

namespace qg {

// Room 7's placeholder pictures that carry meaning: the scroll's handle sequence, the
// crane's levers up and pressed, and the detonator's wiring cut into sixteen tiles.
struct Room7Art {
  static DocumentCatalog::Painters painters();

  // The detonator's whole picture; tile k is its slice at column k mod 4, row k div 4.
  static const rt::BitmapData& wiring();
  // The centre of the knob of the lever at `place` (0 leftmost) in step `step` of the
  // hint, when pressed: red there means "press this one".
  static std::pair<double, double> hintKnob(int step, int place);
};

}  // namespace qg
