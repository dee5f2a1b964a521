#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "runtime/BitmapData.h"
#include "runtime/DisplayObject.h"

namespace rt::sdl {

class DisplayRenderer;

// The window's idle time between frames, kept within its slice: the picture keeper's
// turn (the pictures of the scenes on show and one step away decoded on its worker,
// their texture pixels made there too) and the upload of those textures, a strip of
// rows at a time, so that neither a large picture nor many at once hold up a frame.
// While uploads wait the keeper takes nothing new in.
class IdleSlice {
 public:
  explicit IdleSlice(DisplayRenderer& display);
  ~IdleSlice();
  IdleSlice(const IdleSlice&) = delete;
  IdleSlice& operator=(const IdleSlice&) = delete;

  void run(const DisplayObject& stage, std::chrono::steady_clock::time_point deadline);
  // Whether a frame of the stage is better not drawn yet: it would show pictures not in
  // yet (not decoded, or their textures not whole), which it would decode and upload
  // itself, late; the screen keeps what it shows meanwhile, for a few frames at most.
  bool holdsBack(const DisplayObject& stage);
  // Pictures taken in whose textures are not whole yet.
  size_t waiting() const { return _uploads.size(); }

 private:
  struct Upload {
    std::weak_ptr<BitmapData> picture;
    uint64_t version = 0;
    std::vector<uint8_t> pixels;
    bool opaque = false;
    int rowsDone = 0;
  };
  void taken(const BitmapDataPtr& picture, std::vector<uint8_t>&& pixels, bool opaque);
  void upload(std::chrono::steady_clock::time_point deadline);

  DisplayRenderer& _display;
  std::deque<Upload> _uploads;
  bool _begun = false;                                    // this slice has uploaded something
  std::chrono::steady_clock::time_point _holdingSince{};  // none: not holding
};

}  // namespace rt::sdl
