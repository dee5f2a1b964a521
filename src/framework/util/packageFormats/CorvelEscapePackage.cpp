/*
 * Packs numbered pictures into one file and serves them by position. load reads the bytes,
 * decodeFile checks the table against the file's length and cuts out the blobs, and decodeAsset
 * turns each into a bitmap kept in _bitmaps, from which createBitmap hands them out. Completion
 * normally goes through a zero-delay timer whose id is in _pending; its callback holds a raw this,
 * so dispose and the destructor clear it.
 */
#include "util/packageFormats/CorvelEscapePackage.h"

#include <cstring>
#include <memory>

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/StopRequest.h"
#include "util/FileUtility.h"
#include "util/packageFormats/MaskedBitmapData.h"
#include "util/packageFormats/PackageError.h"

namespace qg {

namespace {

// The caller makes sure that at + 3 lies inside the buffer; nothing is checked here.
uint32_t readU32(const std::vector<uint8_t>& bytes, size_t at) {
  return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) |
         uint32_t(bytes[at + 3]);
}

void writeU32(std::vector<uint8_t>& bytes, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(uint8_t(v >> shift));
}

[[noreturn]] void refuse(const std::string& why) {
  rt::Log::write("NOTE(Varnek): escape package refused: " + why);
  throw PackageError();
}

}  // namespace

CorvelEscapePackage::~CorvelEscapePackage() {
  cancelPending();
}

// Assets of 100 + 20 and 50 + 0 bytes give 8 bytes of head, 16 of table and 170 of blobs, 194 in
// all. The size 0 is how a missing mask is stored.
std::vector<uint8_t> CorvelEscapePackage::encode(const std::vector<Asset>& assets) {
  std::vector<uint8_t> out(MAGIC, MAGIC + 4);
  writeU32(out, uint32_t(assets.size()));
  for (const auto& a : assets) {
    writeU32(out, uint32_t(a.image.size()));
    writeU32(out, uint32_t(a.mask.size()));
  }
  for (const auto& a : assets) {
    out.insert(out.end(), a.image.begin(), a.image.end());
    out.insert(out.end(), a.mask.begin(), a.mask.end());
  }
  return out;
}

std::vector<CorvelEscapePackage::Asset> CorvelEscapePackage::decodeFile(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 8 || std::memcmp(bytes.data(), MAGIC, 4) != 0) refuse("no \"CEP0\" at the start");
  const uint64_t count = readU32(bytes, 4);
  // Computed in 64 bits: the largest count, 4294967295, gives 34359738368, which 32 bits would
  // wrap to 0.
  const uint64_t tableEnd = 8 + 8 * count;
  // Every asset takes its line of the table and at least a byte of picture: a file
  // cannot hold more, and a table of empty assets would only fill the log.
  if (tableEnd + count > bytes.size())
    refuse("the table of " + std::to_string(count) + " assets is longer than the file can hold");
  uint64_t total = 0;
  for (uint64_t i = 0; i < count; ++i)
    total += uint64_t(readU32(bytes, 8 + 8 * i)) + readU32(bytes, 12 + 8 * i);
  // The subtraction cannot wrap, since the check above has put tableEnd within the file. Bytes
  // left over after the last blob are accepted.
  if (total > bytes.size() - tableEnd) refuse("the images end after the end of the file");
  std::vector<Asset> assets(count);
  size_t at = tableEnd;
  for (uint64_t i = 0; i < count; ++i) {
    const size_t imageSize = readU32(bytes, 8 + 8 * i), maskSize = readU32(bytes, 12 + 8 * i);
    assets[i].image.assign(bytes.begin() + at, bytes.begin() + at + imageSize);
    at += imageSize;
    assets[i].mask.assign(bytes.begin() + at, bytes.begin() + at + maskSize);
    at += maskSize;
  }
  return assets;
}

void CorvelEscapePackage::load(const std::string& path) {
  auto bytes = FileUtility::readBytesNow(path, rt::Files::MAX_PACKAGE_BYTES);
  if (!bytes) refuse("can't open " + path);
  // A refusal here leaves _bitmaps untouched, so pictures from an earlier load stay available.
  std::vector<Asset> assets = decodeFile(*bytes);
  bytes.reset();
  // Sized before decoding, so an asset that fails or is skipped keeps its position, and thus its
  // id, as a null entry.
  _bitmaps.assign(assets.size(), nullptr);
  // A game asked to stop leaves the rest undecoded.
  for (size_t i = 0; i < assets.size() && !rt::StopRequest::pending(); ++i) {
    _bitmaps[i] = decodeAsset(assets[i], i, path);
    assets[i] = Asset{};  // drop the blobs as we go
  }
  cancelPending();
  if (_bitmaps.empty()) {
    // Nothing to decode: the package is complete as soon as its table is read.
    rt::Event complete(COMPLETE);
    dispatchEvent(complete);
    return;
  }
  _pending = rt::Runtime::get().timers().setTimeout(0, [this] {
    // Holds the package while the listeners run, as one of them may drop the last other reference.
    // _pending is zeroed before the dispatch, so a listener that calls load again does not lose
    // its new timer id.
    auto keep = weak_from_this().lock();
    _pending = 0;
    rt::Event complete(COMPLETE);
    dispatchEvent(complete);
  });
}

rt::BitmapDataPtr CorvelEscapePackage::decodeAsset(const Asset& asset, size_t id,
                                                   const std::string& path) const {
  if (asset.image.empty()) {
    rt::Log::write("NOTE(Varnek): escape package " + path + ": asset " + std::to_string(id) +
                   " has no picture; it stays empty");
    return nullptr;
  }
  const auto& codec = rt::Runtime::get().imageCodec();
  rt::BitmapDataPtr colour = codec.decode(asset.image);
  rt::BitmapDataPtr mask = asset.mask.empty() ? nullptr : codec.decode(asset.mask);
  // A mask that is present but unreadable drops the whole asset; the colour picture is not shown
  // without its alpha.
  if (!colour || (!asset.mask.empty() && !mask)) {
    rt::Log::write("NOTE(Varnek): escape package " + path + ": asset " + std::to_string(id) +
                   " does not decode; it stays empty");
    return nullptr;
  }
  if (!mask) return colour;
  return std::make_shared<MaskedBitmapData>(colour.get(), *mask);
}

rt::BitmapPtr CorvelEscapePackage::createBitmap(int assetId) {
  auto picture = std::make_shared<rt::Bitmap>();
  if (assetId >= 0 && size_t(assetId) < _bitmaps.size()) picture->setBitmapData(_bitmaps[size_t(assetId)]);
  return picture;
}

void CorvelEscapePackage::dispose() {
  cancelPending();
  _bitmaps.clear();
}

void CorvelEscapePackage::cancelPending() {
  if (_pending) rt::Runtime::get().timers().clear(_pending);
  _pending = 0;
}

}  // namespace qg
