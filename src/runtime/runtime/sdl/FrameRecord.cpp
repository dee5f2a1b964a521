/*
 * Flattens what a frame would show into a list of 64-bit words and a list of weak picture
 * references, then compares both with the lists kept from the call before. changed() writes the
 * view, output size and stage values first, and take() then walks the nodes depth first, each
 * parent before its children. Words carry no labels and are compared by position, so the order of
 * the put() calls is part of the record.
 */
#include "runtime/sdl/FrameRecord.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "runtime/Bitmap.h"
#include "runtime/Runtime.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "runtime/sdl/ShownState.h"
#include "runtime/sdl/TextSignature.h"

namespace rt::sdl {

// Compares bits rather than numbers: 0.0 and -0.0 differ, while a NaN equals itself when its bits
// are the same.
void FrameRecord::put(double v) {
  put(std::bit_cast<uint64_t>(v));
}

bool FrameRecord::changed(const Stage& stage, const Matrix& view, int outputWidth, int outputHeight,
                          const DisplayObject* last) {
  _values.clear();
  _pictures.clear();
  _end = last;
  _ended = false;
  for (double v : {view.a, view.b, view.c, view.d, view.tx, view.ty}) put(v);
  put(uint64_t(outputWidth));
  put(uint64_t(outputHeight));
  put(stage.stageWidth());
  put(stage.stageHeight());
  put(uint64_t(stage.color()));
  put(stage.treeStamp());
  take(stage);
  const bool same =
      _known && _values == _last &&
      std::equal(_pictures.begin(), _pictures.end(), _lastPictures.begin(), _lastPictures.end(), samePicture);
  // Swapping keeps both buffers' capacity for the next frame; the older record left in _values is
  // cleared by the next call.
  _values.swap(_last);
  _pictures.swap(_lastPictures);
  _known = true;
  return !same;
}

// As the renderer walks: a hidden or clear subtree shows nothing of itself.
void FrameRecord::take(const DisplayObject& node) {
  if (_ended) return;
  // Set before the children are walked, so the end node records its own values but its children
  // return at once.
  _ended = &node == _end;
  put(uint64_t(reinterpret_cast<uintptr_t>(&node)));
  if (!node.visible() || node.alpha() <= 0) {
    put(uint64_t(0));
    return;
  }
  for (double v : {node.x(), node.y(), node.scaleX(), node.scaleY(), node.rotation(), node.alpha()}) put(v);
  put(uint64_t(node.blendMode()));
  const ColorTransform& ct = node.colorTransform();
  for (double v : {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier, ct.redOffset,
                   ct.greenOffset, ct.blueOffset, ct.alphaOffset})
    put(v);
  if (const auto& scroll = node.scrollRect()) {
    for (double v : {scroll->x, scroll->y, scroll->width, scroll->height}) put(v);
  } else {
    put(uint64_t(1));
  }
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(&node)) {
    const BitmapDataPtr& data = bitmap->bitmapData();
    _pictures.push_back(data);
    put(data ? data->version() : 0);
    put(uint64_t(bitmap->smoothing()));
  } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    put(sprite->graphics().version());
  } else if (const auto* field = dynamic_cast<const TextField*>(&node)) {
    put(uint64_t(textSignature(*field)));
    put(uint64_t(caretShown(*field)));
  }
  put(uint64_t(node.children().size()));
  for (const auto& child : node.children()) take(*child);
}

}  // namespace rt::sdl
