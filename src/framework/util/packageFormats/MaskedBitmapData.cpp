/*
 * Builds one bitmap out of two: the constructor starts with opaque white, copyColour overwrites
 * whole pixels, and applyMask then changes only alpha bytes. The mask must come last, because
 * copyColour replaces alpha as well.
 */
#include "util/packageFormats/MaskedBitmapData.h"

#include <algorithm>
#include <cstring>

namespace qg {

MaskedBitmapData::MaskedBitmapData(const rt::BitmapData* colour, const rt::BitmapData& mask)
    : rt::BitmapData(colour ? colour->width() : mask.width(), colour ? colour->height() : mask.height(),
                     0xFFFFFFFF) {
  if (colour) copyColour(*colour);
  applyMask(mask);
  touch();
}

void MaskedBitmapData::copyColour(const rt::BitmapData& colour) {
  if (empty() || colour.byteSize() != byteSize()) return;
  std::memcpy(data(), colour.data(), byteSize());
}

void MaskedBitmapData::applyMask(const rt::BitmapData& mask) {
  if (empty() || mask.empty()) return;
  const int w = std::min(width(), mask.width());
  const int h = std::min(height(), mask.height());
  // Each picture steps by its own width: a 10-wide picture under a 6-wide mask has strides of 40
  // and 24, and six pixels change per row.
  const size_t ownStride = static_cast<size_t>(width()) * 4;
  const size_t maskStride = static_cast<size_t>(mask.width()) * 4;
  for (int y = 0; y < h; ++y) {
    uint8_t* row = data() + y * ownStride;
    const uint8_t* maskRow = mask.data() + y * maskStride;
    for (int x = 0; x < w; ++x) row[x * 4 + 3] = maskRow[x * 4];  // red -> alpha
  }
}

}  // namespace qg
