/*
 * Turns image bytes into bitmaps and bitmaps into PNG bytes. Decoding is either immediate or split
 * in two: the header is probed at once for the size, and the pixels are decoded when the deferred
 * bitmap asks for them. Both ways are held to the pixel limit from maxPixels(). Failures are
 * logged here and come back as null or an empty vector, or through onFailure when the late
 * decoding fails.
 */
#include "runtime/sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "runtime/Log.h"
#include "runtime/sdl/SdlLibraries.h"

namespace rt::sdl {

BitmapDataPtr SdlImageCodec::decode(const std::vector<uint8_t>& bytes) const {
  std::string error;
  BitmapDataPtr out = ImageDecoder::decode(bytes.data(), bytes.size(), maxPixels(), error);
  if (!out) Log::write("Image: cannot decode " + std::to_string(bytes.size()) + " bytes: " + error);
  return out;
}

BitmapDataPtr SdlImageCodec::decodeOnFirstUse(std::vector<uint8_t> bytes,
                                              std::function<void()> onFailure) const {
  std::string error;
  int width = 0, height = 0;
  // Bytes with an unusable header give null straight away, and onFailure is not called for them.
  if (!ImageDecoder::probe(bytes.data(), bytes.size(), maxPixels(), width, height, error)) {
    Log::write("Image: cannot decode " + std::to_string(bytes.size()) + " bytes: " + error);
    return nullptr;
  }
  // The limit in force now, not whatever a later package sets.
  const uint64_t limit = maxPixels();
  // Taken before the bytes are moved into the first lambda, because the failure log still needs
  // the count.
  const size_t size = bytes.size();
  return BitmapData::deferred(
      width, height,
      [bytes = std::move(bytes), limit, width, height](std::vector<uint8_t>& pixels, std::string& error) {
        BitmapDataPtr image = ImageDecoder::decode(bytes.data(), bytes.size(), limit, error);
        if (!image) return false;
        // The bitmap was already handed out with the probed size, so pixels of another size must
        // not be put into it.
        if (image->width() != width || image->height() != height) {
          error = "its pixels do not match its header";
          return false;
        }
        pixels = image->takePixels();
        return true;
      },
      [size, onFailure = std::move(onFailure)](const std::string& error) {
        Log::write("Image: cannot decode " + std::to_string(size) + " bytes: " + error);
        if (onFailure) onFailure();
      });
}

std::vector<uint8_t> SdlImageCodec::encodePng(const BitmapData& image) const {
  if (image.empty() || !SdlLibraries::images()) return {};
  // The surface borrows the image's pixels without copying them, so the image must outlive it; the
  // const is cast away only because SDL's signature asks for it.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.data()), image.width(), image.height(),
                                         32, image.width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return {};
  std::vector<uint8_t> out;
  // Sized generously; PNG of RGBA never exceeds raw size plus headers by much.
  size_t capacity = image.byteSize() + size_t(image.height()) * 16 + 4096;
  std::vector<uint8_t> buffer(capacity);
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), int(buffer.size()));
  if (rw && IMG_SavePNG_RW(s, rw, 0) == 0) {
    // The write position after saving is the length of the PNG; the rest of the buffer is unused.
    Sint64 size = SDL_RWtell(rw);
    if (size > 0) out.assign(buffer.begin(), buffer.begin() + size);
  } else {
    Log::write(std::string("Image: cannot encode PNG: ") + IMG_GetError());
  }
  if (rw) SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return out;
}

}  // namespace rt::sdl
