/*
 * Turns the documents of each package into a library file of drawn PNG pictures. The list of
 * pictures comes from building the documents while an observer notes the asset ids and sizes they
 * ask for; labels and painters are then added by asset id. writePackage draws and encodes the list
 * in memory and writes the file last.
 */
#include "export/PlaceholderArt.h"

#include <exception>

#include "export/Document.h"
#include "runtime/Log.h"
#include "runtime/PixelPainter.h"
#include "runtime/Runtime.h"
#include "util/packageFormats/LibraryPackage.h"
#include "util/packageFormats/LibraryPackageWriter.h"

namespace qg {

namespace {

// Observes pictures for as long as it lives.
class ObserverScope {
 public:
  // The destructor clears the observer instead of putting an earlier one back, so two scopes must
  // not overlap.
  explicit ObserverScope(Document::PictureObserver observer) {
    Document::setPictureObserver(std::move(observer));
  }
  ~ObserverScope() { Document::setPictureObserver(nullptr); }
  ObserverScope(const ObserverScope&) = delete;
  ObserverScope& operator=(const ObserverScope&) = delete;
};

// "Room1House_background" -> "background".
std::string objectName(const std::string& assetId) {
  // The first underscore cuts: "Room1_green_shield" gives "green_shield", while "Room1_" stays
  // whole.
  auto cut = assetId.find('_');
  return cut == std::string::npos || cut + 1 == assetId.size() ? assetId : assetId.substr(cut + 1);
}

}  // namespace

void PlaceholderArt::collect(std::vector<Picture>& into, const std::string& assetId, int width, int height) {
  for (const auto& known : into) {
    if (known.assetId != assetId) continue;
    // A repeat without a size is no conflict. An asset first met without one is kept as 64 x 64,
    // so a later 90 x 110 is logged and dropped.
    if (width > 0 && height > 0 && (known.width != width || known.height != height)) {
      rt::Log::write("NOTE(Varnek): placeholder art: " + assetId + " is given two sizes; it keeps the first");
    }
    return;
  }
  if (width <= 0 || height <= 0) {
    rt::Log::write("NOTE(Varnek): placeholder art: " + assetId + " has no size; it is drawn " +
                   std::to_string(DEFAULT_SIZE) + " x " + std::to_string(DEFAULT_SIZE));
    width = height = DEFAULT_SIZE;
  }
  into.push_back({assetId, width, height});
}

std::vector<PlaceholderArt::Picture> PlaceholderArt::pictures(const DocumentCatalog::Package& package) {
  std::vector<Picture> found;
  // The observer must be set before the factories run. It writes into found by reference, so found
  // is declared first and outlives the scope, also when a factory throws.
  ObserverScope scope([&found](const std::string& assetId, int w, int h) { collect(found, assetId, w, h); });
  for (const auto& factory : package.documents) factory(nullptr);
  for (auto& picture : found)
    if (auto it = package.labels.find(picture.assetId); it != package.labels.end())
      picture.label = it->second;
  for (auto& picture : found)
    if (auto it = package.painters.find(picture.assetId); it != package.painters.end())
      picture.painter = it->second;
  return found;
}

rt::BitmapDataPtr PlaceholderArt::draw(const Picture& picture) {
  const auto fill = rt::PixelPainter::colorForName(picture.assetId);
  // A painter draws over the filled box; a label given for the same picture is then not used.
  if (picture.painter) {
    auto bitmap = rt::PixelPainter::placeholder(picture.width, picture.height, fill, "");
    picture.painter(*bitmap);
    return bitmap;
  }
  return rt::PixelPainter::placeholder(picture.width, picture.height, fill,
                                       picture.label ? *picture.label : objectName(picture.assetId));
}

bool PlaceholderArt::writePackage(const DocumentCatalog::Package& package, const std::string& dataDirectory) {
  const std::string file = dataDirectory + "/" + package.file + LibraryPackage::EXTENSION;
  std::vector<LibraryPackageWriter::Entry> entries;
  try {
    for (const auto& picture : pictures(package)) {
      auto png = rt::Runtime::get().imageCodec().encodePng(*draw(picture));
      if (png.empty()) {
        rt::Log::write("NOTE(Varnek): placeholder art: can't encode " + picture.assetId + " for " + file);
        // Giving up here leaves the file untouched, as it is written after the loop.
        return false;
      }
      entries.push_back({picture.assetId + ".png", std::move(png)});
    }
  } catch (const std::exception& error) {
    // Caught here, a failing document costs its own package; writeAll counts it and goes on.
    rt::Log::write("NOTE(Varnek): placeholder art: a document of " + package.file +
                   " fails: " + error.what());
    return false;
  }
  return LibraryPackageWriter::write(file, entries);
}

int PlaceholderArt::writeAll(const DocumentCatalog& catalog, const std::string& dataDirectory) {
  int failed = 0;
  for (const auto& package : catalog.packages()) {
    if (!writePackage(package, dataDirectory)) ++failed;
  }
  return failed;
}

}  // namespace qg
