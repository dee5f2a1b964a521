#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/BitmapData.h"
#include "runtime/DisplayObject.h"
#include "runtime/MemoryBudget.h"
#include "runtime/PictureWorker.h"

namespace rt {

// Keeps the deferred pictures (BitmapData::deferred) decoded by need, within the
// budget for decoded pixels. At every idle turn of the frame loop it marks as needed
// every picture on the stage (the screen or the scenes on show, and the scene under the
// top one) and under the trees one step from showing that the game names (a room's
// next scenes); needed pictures not in memory are decoded by its worker, off the
// frame thread, and taken in a slice at a time. Pictures not needed for a while, and
// beyond the budget those needed least recently, are freed. A picture read before it
// was taken in is decoded then, on the reader's thread, as without the keeper. Without
// idle turns (tests, headless runs) nothing is decoded ahead and nothing is freed.
class PictureKeeper {
 public:
  // A picture taken in, with what the worker prepared of it (see setPrepare).
  using Made = std::function<void(const BitmapDataPtr&, PictureWorker::Prepared&&)>;
  using Trees = std::function<void(std::vector<DisplayObjectPtr>& trees)>;
  // Whether the renderer holds a picture's pixels itself (a texture made from them):
  // needed or not, its own pixels can go, to be decoded again if the renderer drops it.
  using Held = std::function<bool(const BitmapData&)>;

  static PictureKeeper& shared();

  // Every deferred picture joins on creation.
  void adopt(const BitmapDataPtr& picture);
  // Adds trees one step from showing, asked for at every turn while `owner` lives.
  void addNear(std::weak_ptr<const void> owner, Trees trees);
  // What the worker also makes of every picture it decodes (a renderer's texture pixels),
  // handed to `made` with it; none: nothing.
  void setPrepare(PictureWorker::Prepare prepare) { _worker.setPrepare(std::move(prepare)); }
  // An idle turn, until `deadline`: takes in what the worker decoded (each picture then
  // handed to `made`, e.g. to be made a texture), marks the needed pictures not `held`
  // and gives those not in memory to the worker, and frees what is not needed. True
  // while needed pictures are still being decoded.
  bool idle(const DisplayObject& stage, std::chrono::steady_clock::time_point deadline,
            const Made& made = nullptr, const Held& held = nullptr);

  // Whether a tree shows a picture that is not `ready` to be drawn.
  static bool showsUnready(const DisplayObject& tree, const Held& ready);

  // The decoded pixels of deferred pictures held now, in bytes.
  size_t decodedBytes();
  void setBudget(size_t bytes) { _budget = bytes; }
  void setKeptUnneeded(std::chrono::milliseconds kept) { _keptUnneeded = kept; }
  // Returns once the worker has decoded everything it was given (tests, benchmarks).
  void waitForWorker() { _worker.waitUntilDecoded(); }

 private:
  struct Near {
    std::weak_ptr<const void> owner;
    Trees trees;
  };
  PictureKeeper() = default;

  void takeDecoded(std::chrono::steady_clock::time_point deadline, const Made& made);
  void markNeeded(const DisplayObject& stage, const Held& held);
  void markTree(const DisplayObject& node, const Held& held);
  void freeUnneeded(std::chrono::steady_clock::time_point now);
  uint64_t oldestTurnKept(std::chrono::steady_clock::time_point now);

  std::vector<std::weak_ptr<BitmapData>> _pictures;
  size_t _compactAt = 1024;
  uint64_t _turn = 1;
  std::vector<Near> _near;
  std::deque<std::pair<uint64_t, std::chrono::steady_clock::time_point>> _turns;
  size_t _budget = MemoryBudget::DECODED_PIXEL_BYTES;
  std::chrono::milliseconds _keptUnneeded = MemoryBudget::DECODED_KEPT_UNNEEDED;
  PictureWorker _worker;
};

}  // namespace rt
