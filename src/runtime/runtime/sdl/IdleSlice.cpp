#include "runtime/sdl/IdleSlice.h"

#include <algorithm>

#include "runtime/PictureKeeper.h"
#include "runtime/sdl/DisplayRenderer.h"

namespace rt::sdl {
namespace {
// At most this long a frame waits for its pictures: a room's first showing takes a few
// frames' slices.
constexpr std::chrono::milliseconds LONGEST_HOLD{300};
}  // namespace

IdleSlice::IdleSlice(DisplayRenderer& display) : _display(display) {
  const uint32_t format = display.textures().format();
  PictureKeeper::shared().setPrepare([format](const BitmapData& decoded) {
    PictureWorker::Prepared out;
    out.pixels = TextureCache::plainPixels(decoded, format, out.opaque);
    return out;
  });
}

IdleSlice::~IdleSlice() {
  PictureKeeper::shared().setPrepare(nullptr);
}

void IdleSlice::run(const DisplayObject& stage, std::chrono::steady_clock::time_point deadline) {
  _begun = false;
  upload(deadline);
  const auto takeUntil = _uploads.empty() ? deadline : std::chrono::steady_clock::time_point{};
  PictureKeeper::shared().idle(
      stage, takeUntil,
      [this](const BitmapDataPtr& picture, PictureWorker::Prepared&& prepared) {
        taken(picture, std::move(prepared.pixels), prepared.opaque);
      },
      [this](const BitmapData& picture) { return _display.textures().holds(picture); });
  upload(deadline);
}

bool IdleSlice::holdsBack(const DisplayObject& stage) {
  // Asked of every picture on show at every turn: the texture cache only for those whose
  // pixels are not in, or still going up.
  const bool unready = PictureKeeper::showsUnready(stage, [this](const BitmapData& picture) {
    const bool uploading = std::any_of(_uploads.begin(), _uploads.end(), [&](const Upload& upload) {
      return upload.picture.lock().get() == &picture;
    });
    return (picture.ready() && !uploading) || _display.textures().holds(picture);
  });
  const auto now = std::chrono::steady_clock::now();
  if (!unready) {
    _holdingSince = {};
    return false;
  }
  if (_holdingSince == std::chrono::steady_clock::time_point{}) _holdingSince = now;
  return now - _holdingSince < LONGEST_HOLD;
}

void IdleSlice::taken(const BitmapDataPtr& picture, std::vector<uint8_t>&& pixels, bool opaque) {
  if (pixels.empty()) {
    _display.prepare(picture);  // nothing made on the worker (it did not decode): made here
    return;
  }
  _uploads.push_back({picture, picture->version(), std::move(pixels), opaque, 0});
}

// The first step of a slice is taken whatever it costs, so that every picture gets in
// at last; after it only what is likely to fit before the deadline.
void IdleSlice::upload(std::chrono::steady_clock::time_point deadline) {
  TextureCache& textures = _display.textures();
  while (!_uploads.empty()) {
    Upload& next = _uploads.front();
    const auto now = std::chrono::steady_clock::now();
    const auto cost = textures.stripCost() + (next.rowsDone == 0 ? textures.makeCost(next.pixels.size())
                                                                 : std::chrono::steady_clock::duration{});
    if (now >= deadline || (_begun && now + cost >= deadline)) return;
    _begun = true;
    auto picture = next.picture.lock();
    // A picture gone, or changed since its pixels were made, is not worth it.
    if (picture && picture->version() == next.version &&
        !textures.putPart(picture, next.pixels, next.opaque, next.rowsDone, deadline))
      return;
    _uploads.pop_front();
  }
}

}  // namespace rt::sdl
