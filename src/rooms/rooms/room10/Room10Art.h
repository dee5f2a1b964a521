#pragma once
#include <utility>

#include "export/DocumentCatalog.h"
#include "runtime/BitmapData.h"

namespace qg {

// Room 10's placeholder pictures that carry meaning: the cards' faces that pair, the
// solved cards' order, the pages, the bottle's buttons and needles, and the matchbox
// label cut into six tiles that stand upright together.
struct Room10Art {
  static DocumentCatalog::Painters painters();

  // The matchbox's whole label; tile k is its slice at column k mod 3, row k div 3.
  static const rt::BitmapData& label();
  // The centre of step `n`'s colour on the solved cards' strip.
  static std::pair<double, double> orderSpot(int n);
  // The centre of the colour on a page.
  static constexpr double PAGE_COLOUR_X = 70, PAGE_COLOUR_Y = 70;
};

}  // namespace qg
