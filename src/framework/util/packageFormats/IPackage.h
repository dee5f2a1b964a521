#pragma once
#include <memory>
#include <string>

#include "runtime/Bitmap.h"
#include "runtime/EventDispatcher.h"

namespace qg {

// An art package: loaded once from a file, it reports "complete" and then makes a
// picture for any asset id the documents ask for. Library packages take text ids,
// escape packages numbers; asking a package in the other form gives an empty picture.
// A package that cannot be read says so with a PackageErrorEvent ("ioError").
// Packages are held by shared_ptr, so one stays alive while its listeners run.
class IPackage : public rt::EventDispatcher, public std::enable_shared_from_this<IPackage> {
 public:
  static constexpr const char* COMPLETE = "complete";

  virtual rt::BitmapPtr createBitmap(const std::string& assetId);
  virtual rt::BitmapPtr createBitmap(int assetId);
  // Releases the package's images; a pending "complete" never comes afterwards.
  virtual void dispose() = 0;
  // Register for "complete" before calling it.
  virtual void load(const std::string& path) = 0;
};

using IPackagePtr = std::shared_ptr<IPackage>;

}  // namespace qg
