#pragma once
#include "runtime/BitmapData.h"

namespace qg {

// A colour picture with its alpha taken from a mask's red channel. The size is the
// colour picture's (the mask's without colour); every pixel starts opaque white, the
// colour's pixels are copied in, then the alpha comes from the mask wherever the two
// overlap; elsewhere the colour's own alpha stays.
class MaskedBitmapData : public rt::BitmapData {
 public:
  // colour may be null (a white picture shaped by the mask).
  MaskedBitmapData(const rt::BitmapData* colour, const rt::BitmapData& mask);

 private:
  void copyColour(const rt::BitmapData& colour);
  void applyMask(const rt::BitmapData& mask);
};

}  // namespace qg
