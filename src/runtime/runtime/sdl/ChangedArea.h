#pragma once
#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "runtime/BitmapData.h"
#include "runtime/Geometry.h"
#include "runtime/Stage.h"

namespace rt::sdl {

// Where a frame looks other than the one before it, for a target that keeps its pixels
// from frame to frame (the software renderer's): the places, before and after, of each
// node whose own look changed (a pulsing hint, a blinking caret), while the tree kept its
// shape. Drawing only there gives the frame at the cost of what changed.
class ChangedArea {
 public:
  // Takes the stage's look and gives the output's rectangles that differ from the last
  // look taken; none when the whole output is to be drawn: the first look, after
  // forget(), a changed tree, view or output size, or a change over most of it.
  std::optional<std::vector<SDL_Rect>> next(const Stage& stage, const Matrix& view, int outputWidth,
                                            int outputHeight);
  // The next look is drawn whole (the target lost its pixels, or was drawn into apart).
  void forget() { _known = false; }

 private:
  struct Node {
    const DisplayObject* node = nullptr;
    size_t children = 0;
    size_t from = 0, to = 0;  // its own look in the values
    Rectangle place;          // all it and its children may cover, in output pixels
  };
  struct Look {
    std::vector<uint64_t> values;
    std::vector<std::weak_ptr<BitmapData>> pictures;  // one a node, empty where none
    std::vector<Node> nodes;
  };
  Rectangle take(const DisplayObject& node, const Matrix& parent);
  void put(double v);
  std::optional<std::vector<SDL_Rect>> changes(int outputWidth, int outputHeight) const;
  bool sameShape() const;
  bool sameLook(size_t i) const;

  Look _look, _last;
  bool _known = false;
};

}  // namespace rt::sdl
