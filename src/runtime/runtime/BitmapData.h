#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// A shared RGBA8 pixel buffer (non-premultiplied, row-major, 4 bytes a pixel in the
// order R, G, B, A). Pictures hold it by shared_ptr, so several pictures and a
// package may share one buffer; the last owner frees it.
class BitmapData {
 public:
  // Decodes the picture's pixels (width * height * 4 bytes) into an empty buffer, or
  // gives the reason it cannot. It may run on a thread of its own, so it reaches nothing
  // shared.
  using Decode = std::function<bool(std::vector<uint8_t>& pixels, std::string& error)>;
  // Told, on the game's thread, why a picture did not decode.
  using Failed = std::function<void(const std::string& error)>;
  // How a deferred picture's pixels are made, as often as they are needed.
  struct Source {
    Decode decode;
    Failed failed;
  };

  BitmapData() = default;
  BitmapData(int width, int height, uint32_t argb = 0x00000000);
  // Takes over pixels of exactly width * height * 4 bytes (anything else leaves it clear).
  BitmapData(int width, int height, std::vector<uint8_t>&& pixels);
  // A picture whose size is known now and whose pixels are decoded when they are read
  // or when the PictureKeeper finds a scene that shows it about to show, and freed again
  // while nothing needs them: a package's art costs its memory only around its showing.
  // A picture that does not decode stays clear; one that is changed keeps its pixels.
  static std::shared_ptr<BitmapData> deferred(int width, int height, Decode decode, Failed failed = nullptr);

  int width() const { return _width; }
  int height() const { return _height; }
  bool empty() const { return _width <= 0 || _height <= 0; }
  // False while a deferred picture's pixels are not in memory.
  bool ready() const { return _made; }
  // A deferred picture nothing has changed: its pixels can be freed and decoded again.
  bool redecodable() const { return _source != nullptr; }
  const std::shared_ptr<const Source>& source() const { return _source; }
  // Frees the pixels of a redecodable picture; they are decoded again when next read.
  // The bytes freed.
  size_t release();
  // Takes in pixels its source decoded elsewhere; nothing when it is ready already.
  void install(std::vector<uint8_t>&& pixels, bool decoded, const std::string& error);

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
    _source.reset();  // changed pixels are its own now
  }
  // Whether every clear pixel beside a visible one already holds its neighbours' colour
  // (a text of one colour is made so), which a renderer would otherwise spread into them
  // so that filtering leaves no dark fringe. Any change clears it.
  bool clearColoured() const { return _clearColoured; }
  void setClearColoured() { _clearColoured = true; }

 private:
  friend class PictureKeeper;

  std::vector<uint8_t>& pixels() const {
    if (_source) {
      _lastNeeded = s_turn;
      if (!_made) make();
    }
    return _pixels;
  }
  void make() const;
  void settle(bool decoded, const std::string& error) const;

  // The keeper's count of its turns, the stamp of every read of a deferred picture.
  static inline uint64_t s_turn = 1;

  int _width = 0;
  int _height = 0;
  mutable std::vector<uint8_t> _pixels;
  mutable std::shared_ptr<const Source> _source;
  mutable bool _made = true;
  mutable uint64_t _lastNeeded = 0;
  bool _queued = false;  // handed to the keeper's worker, not taken back yet
  uint64_t _version = 1;
  bool _clearColoured = false;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace rt
