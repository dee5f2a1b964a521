#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/BitmapData.h"
#include "runtime/Timers.h"
#include "util/packageFormats/IPackage.h"

namespace qg {

// The program's own escape-package file: the magic "CEP0", the asset count N, N pairs
// of blob sizes (colour image, mask image or 0), then the blobs in order. All numbers
// are unsigned 32-bit big-endian. Asset ids are positions in the table; a masked
// asset takes its alpha from the mask's red channel.
class CorvelEscapePackage : public IPackage {
 public:
  static constexpr const char* MAGIC = "CEP0";

  struct Asset {
    std::vector<uint8_t> image;
    std::vector<uint8_t> mask;  // empty: no mask
  };

  CorvelEscapePackage() = default;
  ~CorvelEscapePackage() override;

  using IPackage::createBitmap;
  // A picture over the package's own pixels (shared, not copied); an id without a
  // picture gives an empty one.
  rt::BitmapPtr createBitmap(int assetId) override;
  void dispose() override;
  // Reads and decodes the whole file, then reports "complete" on a later turn (at
  // once, before returning, when the file holds no asset).
  // Throws PackageError ("Can't read this file") when the file is missing, has the
  // wrong magic, is shorter than its table says or lists more assets than it has bytes
  // of pictures (every asset needs one at least); nothing is decoded then. A blob
  // that does not decode leaves its asset empty (logged); "complete" still comes.
  void load(const std::string& path) override;

  // The bytes of a file holding these assets.
  static std::vector<uint8_t> encode(const std::vector<Asset>& assets);
  // The assets of a file, or an error when it is not one.
  static std::vector<Asset> decodeFile(const std::vector<uint8_t>& bytes);

 private:
  rt::BitmapDataPtr decodeAsset(const Asset& asset, size_t id, const std::string& path) const;
  void cancelPending();

  std::vector<rt::BitmapDataPtr> _bitmaps;
  rt::TimerId _pending = 0;
};

}  // namespace qg
