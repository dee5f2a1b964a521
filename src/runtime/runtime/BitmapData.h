#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rt {

// A shared RGBA8 pixel buffer (non-premultiplied, row-major, 4 bytes a pixel in the
// order R, G, B, A). Pictures hold it by shared_ptr, so several pictures and a
// package may share one buffer; the last owner frees it.
class BitmapData {
 public:
  // Puts the picture's pixels (width * height * 4 bytes) into an empty buffer; false
  // when it cannot (the picture then stays clear).
  using Fill = std::function<bool(std::vector<uint8_t>& pixels)>;

  BitmapData() = default;
  BitmapData(int width, int height, uint32_t argb = 0x00000000);
  // Takes over pixels of exactly width * height * 4 bytes (anything else leaves it clear).
  BitmapData(int width, int height, std::vector<uint8_t>&& pixels);
  // A picture whose size is known now and whose pixels are made by `fill` when they are
  // first read: a package's art costs its memory and decoding only once it is shown.
  static std::shared_ptr<BitmapData> deferred(int width, int height, Fill fill);

  int width() const { return _width; }
  int height() const { return _height; }
  bool empty() const { return _width <= 0 || _height <= 0; }
  // False until a deferred picture's pixels were made.
  bool ready() const { return !_fill; }
  // Makes the pixels of deferred pictures still alive and not yet read, oldest first,
  // until `deadline` (one picture at least, when one waits), each then handed to `made`;
  // false once none waits. The frame loop calls it in its idle time, so that a scene's
  // first showing finds its pictures made. A picture that does not decode stays clear,
  // as when it is read.
  static bool makeWaiting(std::chrono::steady_clock::time_point deadline,
                          const std::function<void(const std::shared_ptr<BitmapData>&)>& made = nullptr);

  // Pixels as 0xAARRGGBB; reading outside gives 0, writing outside does nothing.
  uint32_t getPixel32(int x, int y) const;
  void setPixel32(int x, int y, uint32_t argb);
  void fillRect(int x, int y, int w, int h, uint32_t argb);

  uint8_t* data() { return pixels().data(); }
  const uint8_t* data() const { return pixels().data(); }
  size_t byteSize() const { return static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4; }
  // Hands the pixels over, leaving an empty picture.
  std::vector<uint8_t> takePixels();

  // Bumped by every change, so renderers can tell a cached texture is stale.
  uint64_t version() const { return _version; }
  void touch() {
    ++_version;
    _clearColoured = false;
  }
  // Whether every clear pixel beside a visible one already holds its neighbours' colour
  // (a text of one colour is made so), which a renderer would otherwise spread into them
  // so that filtering leaves no dark fringe. Any change clears it.
  bool clearColoured() const { return _clearColoured; }
  void setClearColoured() { _clearColoured = true; }

 private:
  std::vector<uint8_t>& pixels() const {
    if (_fill) make();
    return _pixels;
  }
  void make() const;

  int _width = 0;
  int _height = 0;
  mutable std::vector<uint8_t> _pixels;
  mutable Fill _fill;
  uint64_t _version = 1;
  bool _clearColoured = false;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace rt
