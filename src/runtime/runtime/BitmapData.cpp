/*
 * Stores pixels and, for deferred pictures, makes them on demand. Access goes through pixels(),
 * which calls make when a source exists but its pixels are absent; install brings in pixels
 * decoded elsewhere. Both end in settle, which accepts the result or leaves the picture clear. Any
 * change calls touch, which drops the source, so release can no longer free those pixels.
 */
#include "runtime/BitmapData.h"

#include <algorithm>

#include "runtime/PictureKeeper.h"

namespace rt {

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

std::shared_ptr<BitmapData> BitmapData::deferred(int width, int height, Decode decode, Failed failed) {
  auto out = std::make_shared<BitmapData>();
  out->_width = std::max(0, width);
  out->_height = std::max(0, height);
  out->_source = std::make_shared<const Source>(Source{std::move(decode), std::move(failed)});
  out->_made = false;
  PictureKeeper::shared().adopt(out);
  return out;
}

size_t BitmapData::release() {
  // Without a source the pixels could not be made again, so they are kept.
  if (!_source || !_made) return 0;
  const size_t bytes = _pixels.capacity();
  // Swapping with an empty vector gives the memory back, while clear() would keep the capacity.
  std::vector<uint8_t>().swap(_pixels);
  _made = false;
  return bytes;
}

void BitmapData::install(std::vector<uint8_t>&& pixels, bool decoded, const std::string& error) {
  _queued = false;
  // The result is dropped when a read has already decoded the picture, or when a change or failed
  // decode has removed its source.
  if (_made || !_source) return;
  _pixels = std::move(pixels);
  settle(decoded, error);
}

void BitmapData::make() const {
  std::string error;
  _pixels.clear();
  const bool decoded = _source->decode(_pixels, error);
  settle(decoded, error);
}

void BitmapData::settle(bool decoded, const std::string& error) const {
  _made = true;
  if (decoded && _pixels.size() == byteSize()) return;
  // A picture that does not decode stays clear, and is not tried again.
  _pixels.assign(byteSize(), 0);
  // The source leaves the member before the callback runs, so a callback that reads this picture
  // gets clear pixels instead of starting another decode. The local copy keeps the callback itself
  // alive meanwhile.
  auto source = std::move(_source);
  _source = nullptr;
  if (source->failed) source->failed(decoded ? "its pixels do not match its size" : error);
}

std::vector<uint8_t> BitmapData::takePixels() {
  // Going through pixels() decodes a deferred picture first, so the caller gets its real contents.
  std::vector<uint8_t> out = std::move(pixels());
  _pixels.clear();
  _width = _height = 0;
  touch();
  return out;
}

uint32_t BitmapData::getPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
  // Rows follow one another: in a picture 10 wide, x 3 and y 2 give (2 * 10 + 3) * 4 = 92.
  const uint8_t* p = &pixels()[(static_cast<size_t>(y) * _width + x) * 4];
  return (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  // The pixels must be fetched before touch() drops the source, or an undecoded picture would have
  // no buffer to write into.
  uint8_t* p = &pixels()[(static_cast<size_t>(y) * _width + x) * 4];
  // Alpha goes last in memory: 0x80FF0000 is stored as FF 00 00 80.
  p[0] = (argb >> 16) & 0xFF;
  p[1] = (argb >> 8) & 0xFF;
  p[2] = argb & 0xFF;
  p[3] = (argb >> 24) & 0xFF;
  touch();
}

void BitmapData::fillRect(int x, int y, int w, int h, uint32_t argb) {
  // Clips to the picture: x -2 with width 5 fills columns 0 to 2. A rectangle wholly outside
  // writes nothing but still counts as a change.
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
