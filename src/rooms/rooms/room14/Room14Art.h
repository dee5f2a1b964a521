#pragma once
#include "export/DocumentCatalog.h"
#include "runtime/BitmapData.h"

namespace qg {

// Room 14's pictures that carry meaning: the three locks' symbols; the right view's poster
// with the wall's code, the telescope's view with the garden's and the desk under the dust
// with the chain's, each in its lock's own faces; and the planet device's rings, each
// marked where it stands home.
class Room14Art {
 public:
  static DocumentCatalog::Painters painters();

  enum class Lock { Wall, Garden, Chain };
  // Symbol number `symbol` (1 is s1) of a lock, filling the face.
  static void face(rt::BitmapData& face, Lock lock, int symbol);

  // Where each clue shows its faces, side by side from its left end, and their size.
  struct Row {
    int left, top, width, height;
  };
  static constexpr Row poster = {556, 160, 48, 52};   // the right view's background
  static constexpr Row scope = {200, 220, 141, 284};  // the telescope's view
  static constexpr Row desk = {286, 370, 62, 110};    // the desk's, under the dust
};

}  // namespace qg
