/*
 * Finds the orientation in an EXIF block and turns a picture by it. read checks and strips the
 * six-byte header, then readTiff walks the entries of the directory the TIFF header points to.
 * Failures end in 1, which apply answers with the picture it was given. For 2 to 8, apply copies
 * pixel by pixel into a new bitmap, and place gives each pixel's new position.
 */
#include "runtime/ExifOrientation.h"

#include <cstring>

namespace rt {
namespace {

constexpr uint16_t ORIENTATION_TAG = 0x0112;
constexpr uint16_t SHORT_TYPE = 3;

struct Tiff {
  const uint8_t* data;
  size_t size;
  bool littleEndian;

  // Compared by subtraction, since at + length could overflow on a huge length. u16 and u32 check
  // nothing themselves, so ask this first.
  bool has(size_t at, size_t length) const { return at <= size && length <= size - at; }
  uint16_t u16(size_t at) const {
    return littleEndian ? uint16_t(data[at] | data[at + 1] << 8) : uint16_t(data[at] << 8 | data[at + 1]);
  }
  uint32_t u32(size_t at) const {
    return littleEndian ? uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16
                        : uint32_t(u16(at)) << 16 | uint32_t(u16(at + 2));
  }
};

// Where source pixel (x, y) of a w x h picture lands.
void place(int orientation, int x, int y, int w, int h, int& ox, int& oy) {
  switch (orientation) {
    case 2:
      ox = w - 1 - x, oy = y;
      break;
    case 3:
      ox = w - 1 - x, oy = h - 1 - y;
      break;
    case 4:
      ox = x, oy = h - 1 - y;
      break;
    case 5:
      ox = y, oy = x;
      break;
    case 6:
      // With w = 4 and h = 3, pixel (0, 0) lands on (2, 0), the top right corner of the 3 x 4
      // result.
      ox = h - 1 - y, oy = x;
      break;
    case 7:
      ox = h - 1 - y, oy = w - 1 - x;
      break;
    case 8:
      ox = y, oy = w - 1 - x;
      break;
    default:
      ox = x, oy = y;
      break;
  }
}

}  // namespace

int ExifOrientation::read(const uint8_t* data, size_t size) {
  static constexpr uint8_t EXIF[6] = {'E', 'x', 'i', 'f', 0, 0};
  if (!data || size < 6 || std::memcmp(data, EXIF, 6) != 0) return 1;
  return readTiff(data + 6, size - 6);
}

int ExifOrientation::readTiff(const uint8_t* data, size_t size) {
  if (!data || size < 8) return 1;
  Tiff tiff{data, size, data[0] == 'I'};
  if (!(tiff.data[0] == tiff.data[1] && (tiff.data[0] == 'I' || tiff.data[0] == 'M')) || tiff.u16(2) != 42)
    return 1;
  const size_t ifd = tiff.u32(4);
  if (!tiff.has(ifd, 2)) return 1;
  const unsigned entries = tiff.u16(ifd);
  for (unsigned i = 0; i < entries; ++i) {
    const size_t entry = ifd + 2 + size_t(i) * 12;
    if (!tiff.has(entry, 12)) return 1;
    if (tiff.u16(entry) != ORIENTATION_TAG) continue;
    if (tiff.u16(entry + 2) != SHORT_TYPE || tiff.u32(entry + 4) != 1) return 1;
    // A single SHORT is stored in the entry itself, at byte 8, so there is no offset to follow.
    const int value = tiff.u16(entry + 8);
    return value >= 1 && value <= 8 ? value : 1;
  }
  return 1;
}

BitmapDataPtr ExifOrientation::apply(const BitmapDataPtr& picture, int orientation) {
  if (!picture || orientation < 2 || orientation > 8) return picture;
  const int w = picture->width(), h = picture->height();
  const bool turned = swapsSides(orientation);
  auto out = std::make_shared<BitmapData>(turned ? h : w, turned ? w : h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int ox, oy;
      place(orientation, x, y, w, h, ox, oy);
      // Rows of the result are out->width() long, which is h after a quarter turn, so w would
      // misplace them.
      std::memcpy(out->data() + (size_t(oy) * out->width() + ox) * 4,
                  picture->data() + (size_t(y) * w + x) * 4, 4);
    }
  out->touch();
  return out;
}

}  // namespace rt
