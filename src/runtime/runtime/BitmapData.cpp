#include "runtime/BitmapData.h"

#include <algorithm>
#include <deque>

namespace rt {
namespace {
// Deferred pictures in the order they were made; those gone or read fall out as the
// idle time reaches them.
std::deque<std::weak_ptr<BitmapData>>& waiting() {
  static std::deque<std::weak_ptr<BitmapData>> pictures;
  return pictures;
}
}  // namespace

BitmapData::BitmapData(int width, int height, uint32_t argb)
    : _width(std::max(0, width)),
      _height(std::max(0, height)),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4) {
  if (argb != 0) fillRect(0, 0, _width, _height, argb);  // the buffer starts clear
}

BitmapData::BitmapData(int width, int height, std::vector<uint8_t>&& pixels)
    : _width(std::max(0, width)), _height(std::max(0, height)), _pixels(std::move(pixels)) {
  if (_pixels.size() != byteSize()) _pixels.assign(byteSize(), 0);
}

std::shared_ptr<BitmapData> BitmapData::deferred(int width, int height, Fill fill) {
  auto out = std::make_shared<BitmapData>();
  out->_width = std::max(0, width);
  out->_height = std::max(0, height);
  out->_fill = std::move(fill);
  waiting().push_back(out);
  return out;
}

bool BitmapData::makeWaiting(std::chrono::steady_clock::time_point deadline,
                             const std::function<void(const std::shared_ptr<BitmapData>&)>& made) {
  auto& pictures = waiting();
  bool madeOne = false;
  while (!pictures.empty()) {
    if (madeOne && std::chrono::steady_clock::now() >= deadline) return true;
    auto picture = pictures.front().lock();
    pictures.pop_front();
    if (!picture || picture->ready()) continue;
    picture->make();
    if (made) made(picture);
    madeOne = true;
  }
  return false;
}

void BitmapData::make() const {
  Fill fill = std::move(_fill);
  _fill = nullptr;
  _pixels.clear();
  if (!fill(_pixels) || _pixels.size() != byteSize()) _pixels.assign(byteSize(), 0);
}

std::vector<uint8_t> BitmapData::takePixels() {
  std::vector<uint8_t> out = std::move(pixels());
  _pixels.clear();
  _width = _height = 0;
  touch();
  return out;
}

uint32_t BitmapData::getPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
  const uint8_t* p = &pixels()[(static_cast<size_t>(y) * _width + x) * 4];
  return (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  uint8_t* p = &pixels()[(static_cast<size_t>(y) * _width + x) * 4];
  p[0] = (argb >> 16) & 0xFF;
  p[1] = (argb >> 8) & 0xFF;
  p[2] = argb & 0xFF;
  p[3] = (argb >> 24) & 0xFF;
  touch();
}

void BitmapData::fillRect(int x, int y, int w, int h, uint32_t argb) {
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(_width, x + w), y1 = std::min(_height, y + h);
  std::vector<uint8_t>& px = pixels();
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) {
      uint8_t* p = &px[(static_cast<size_t>(yy) * _width + xx) * 4];
      p[0] = (argb >> 16) & 0xFF;
      p[1] = (argb >> 8) & 0xFF;
      p[2] = argb & 0xFF;
      p[3] = (argb >> 24) & 0xFF;
    }
  touch();
}

}  // namespace rt
