#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

// A shared RGBA8 pixel buffer (non-premultiplied, row-major, 4 bytes a pixel in the
// order R, G, B, A). Pictures hold it by shared_ptr, so several pictures and a
// package may share one buffer; the last owner frees it.
class BitmapData {
 public:
  BitmapData() = default;
  BitmapData(int width, int height, uint32_t argb = 0x00000000);

  int width() const { return _width; }
  int height() const { return _height; }
  bool empty() const { return _width <= 0 || _height <= 0; }

  // Pixels as 0xAARRGGBB; reading outside gives 0, writing outside does nothing.
  uint32_t getPixel32(int x, int y) const;
  void setPixel32(int x, int y, uint32_t argb);
  void fillRect(int x, int y, int w, int h, uint32_t argb);

  uint8_t* data() { return _pixels.data(); }
  const uint8_t* data() const { return _pixels.data(); }
  size_t byteSize() const { return _pixels.size(); }

  // Bumped by every change, so renderers can tell a cached texture is stale.
  uint64_t version() const { return _version; }
  void touch() { ++_version; }

 private:
  int _width = 0;
  int _height = 0;
  std::vector<uint8_t> _pixels;
  uint64_t _version = 1;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace rt
