/*
 * Fallbacks for the id form that a subclass does not override.
 */
#include "util/packageFormats/IPackage.h"

namespace qg {

rt::BitmapPtr IPackage::createBitmap(const std::string&) {
  return std::make_shared<rt::Bitmap>();
}

rt::BitmapPtr IPackage::createBitmap(int) {
  return std::make_shared<rt::Bitmap>();
}

}  // namespace qg
