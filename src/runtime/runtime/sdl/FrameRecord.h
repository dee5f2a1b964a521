#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/BitmapData.h"
#include "runtime/Geometry.h"
#include "runtime/Stage.h"

namespace rt::sdl {

// What a frame shows, taken without drawing it: the display tree's shape, every shown
// node's place and look, each picture and the version of its pixels, drawings and texts
// by their versions, an input caret's blink, the view. Two equal records draw the same
// pixels, so a frame whose record is the last one's need not be drawn at all.
class FrameRecord {
 public:
  // Takes the stage's record; true when it differs from the last one taken (or after
  // forget()). With `last`, the record ends with that node: what is drawn up to it.
  bool changed(const Stage& stage, const Matrix& view, int outputWidth, int outputHeight,
               const DisplayObject* last = nullptr);
  // The next record counts as changed, whatever it holds.
  void forget() { _known = false; }

 private:
  void take(const DisplayObject& node);
  void put(uint64_t v) { _values.push_back(v); }
  void put(double v);

  std::vector<uint64_t> _values, _last;
  // Held weakly so that a picture made where a dropped one was is still told apart.
  std::vector<std::weak_ptr<BitmapData>> _pictures, _lastPictures;
  bool _known = false;
  const DisplayObject* _end = nullptr;  // the record ends with it
  bool _ended = false;
};

}  // namespace rt::sdl
