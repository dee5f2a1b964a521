#pragma once
#include <cstddef>
#include <cstdint>

#include "runtime/BitmapData.h"

namespace rt {

// The orientation a camera records in its EXIF block (1 upright, 2-8 the mirrors and
// quarter turns), and the picture turned the way it asks.
class ExifOrientation {
 public:
  // From the body of an APP1 segment ("Exif\0\0" and a TIFF block); 1 when it is
  // absent, out of range or the block is damaged.
  static int read(const uint8_t* data, size_t size);
  // The same from the TIFF block alone (a PNG's "eXIf" chunk).
  static int readTiff(const uint8_t* data, size_t size);
  // Whether the orientation is a quarter turn, which swaps width and height.
  static bool swapsSides(int orientation) { return orientation >= 5 && orientation <= 8; }
  // The picture as it should be seen; the same one for 1 or an unknown value.
  static BitmapDataPtr apply(const BitmapDataPtr& picture, int orientation);
};

}  // namespace rt
