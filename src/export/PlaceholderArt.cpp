#include "export/PlaceholderArt.h"

#include <algorithm>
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
  // Scopes must not nest: the destructor sets a null observer and does not bring back an earlier
  // one. Copying is deleted because the end of a copy would switch the observer off early.
  explicit ObserverScope(Document::PictureObserver observer) {
    Document::setPictureObserver(std::move(observer));
  }
  ~ObserverScope() { Document::setPictureObserver(nullptr); }
  ObserverScope(const ObserverScope&) = delete;
  ObserverScope& operator=(const ObserverScope&) = delete;
};

// "Room1House_background" -> "background".
std::string objectName(const std::string& assetId) {
  // Cuts at the first underscore, so "A_b_c" gives "b_c"; an id that ends in that underscore is
  // kept whole, so the label is not empty.
  auto cut = assetId.find('_');
  return cut == std::string::npos || cut + 1 == assetId.size() ? assetId : assetId.substr(cut + 1);
}

}  // namespace

// The first request fixes the size, even when it had none and got the default: after a request of
// 0 x 0, one of 200 x 100 is logged and ignored. A later request without a size passes silently.
void PlaceholderArt::collect(std::vector<Picture>& into, const std::string& assetId, int width, int height) {
  for (const auto& known : into) {
    if (known.assetId != assetId) continue;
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
  into.push_back({assetId, width, height, {}});
}

// The observer writes into found by reference. Being declared after it, scope ends first, and it
// also clears the observer when a factory throws.
std::vector<PlaceholderArt::Picture> PlaceholderArt::pictures(const DocumentCatalog::Package& package) {
  std::vector<Picture> found;
  ObserverScope scope([&found](const std::string& assetId, int w, int h) { collect(found, assetId, w, h); });
  for (const auto& factory : package.documents) {
    // The observer fires while documents are built, so the background must have been requested
    // before the loop below looks for it. Hotspots are copied out here because the document lives
    // for one pass of the loop.
    auto document = factory(nullptr);
    for (auto& picture : found)
      if (picture.assetId == document->name() + "_background") picture.hotspots = hotspots(*document);
  }
  return found;
}

std::vector<PlaceholderArt::Hotspot> PlaceholderArt::hotspots(const IDocument& document) {
  std::vector<Hotspot> spots;
  const auto* doc = dynamic_cast<const Document*>(&document);
  if (!doc) return spots;
  for (const auto& object : doc->builtObjects()) {
    // Clickable places that draw nothing of their own: a container with a hit area, or
    // a container whose (invisible) rectangles give its region.
    if (!object->buttonMode() || !object->isDummy) continue;
    // A hit area takes precedence over the object's own bounds. Both are measured against the
    // document, so nested objects share one coordinate system.
    auto area = object->hitArea();
    rt::Rectangle r = area ? area->getBounds(&document) : object->getBounds(&document);
    if (r.isEmpty()) continue;
    spots.push_back({int(r.x), int(r.y), int(r.width), int(r.height), object->name(), object->visible()});
  }
  // Places that only show later go underneath: one that will cover others once it
  // shows must not hide them from the start.
  std::stable_partition(spots.begin(), spots.end(), [](const Hotspot& spot) { return !spot.shownAtStart; });
  return spots;
}

rt::BitmapDataPtr PlaceholderArt::draw(const Picture& picture) {
  auto image = rt::PixelPainter::placeholder(picture.width, picture.height,
                                             rt::PixelPainter::colorForName(picture.assetId),
                                             objectName(picture.assetId));
  for (const auto& spot : picture.hotspots) {
    const uint32_t ink = 0xFF202020, paper = 0xFFF4F0E0;
    image->fillRect(spot.x, spot.y, spot.width, spot.height, 0xFFD8D0B8);
    for (int k = 0; k < 3; ++k) {  // a 3-pixel frame
      // Each k draws a ring one pixel further in. For a spot 40 high at y 20, k = 2 puts the top
      // row at 22 and the bottom row at 57.
      image->fillRect(spot.x + k, spot.y + k, spot.width - 2 * k, 1, ink);
      image->fillRect(spot.x + k, spot.y + spot.height - 1 - k, spot.width - 2 * k, 1, ink);
      image->fillRect(spot.x + k, spot.y + k, 1, spot.height - 2 * k, ink);
      image->fillRect(spot.x + spot.width - 1 - k, spot.y + k, 1, spot.height - 2 * k, ink);
    }
    // The label plate starts 4 pixels in and is 8 wider than the text, hence the 12: scale 2 is
    // taken when the plate ends within the spot. Scale 1 is the fallback and is not measured.
    int scale = rt::PixelPainter::textWidth(spot.label, 2) + 12 <= spot.width ? 2 : 1;
    int w = rt::PixelPainter::textWidth(spot.label, scale) + 8;
    image->fillRect(spot.x + 4, spot.y + 4, w, rt::PixelPainter::textHeight(scale) + 6, paper);
    rt::PixelPainter::drawText(*image, spot.x + 8, spot.y + 7, spot.label, ink, scale);
  }
  return image;
}

// All or nothing: one failing document or picture returns false before the writer is called, so no
// partial package is written from here.
bool PlaceholderArt::writePackage(const DocumentCatalog::Package& package, const std::string& dataDirectory) {
  const std::string file = dataDirectory + "/" + package.file + LibraryPackage::EXTENSION;
  std::vector<LibraryPackageWriter::Entry> entries;
  try {
    for (const auto& picture : pictures(package)) {
      auto png = rt::Runtime::get().imageCodec().encodePng(*draw(picture));
      if (png.empty()) {
        rt::Log::write("NOTE(Varnek): placeholder art: can't encode " + picture.assetId + " for " + file);
        return false;
      }
      entries.push_back({picture.assetId + ".png", std::move(png)});
    }
  } catch (const std::exception& error) {
    rt::Log::write("NOTE(Varnek): placeholder art: a document of " + package.file +
                   " fails: " + error.what());
    return false;
  }
  return LibraryPackageWriter::write(file, entries);
}

// A failed package does not stop the others; 0 means that all were written.
int PlaceholderArt::writeAll(const DocumentCatalog& catalog, const std::string& dataDirectory) {
  int failed = 0;
  for (const auto& package : catalog.packages()) {
    if (!writePackage(package, dataDirectory)) ++failed;
  }
  return failed;
}

}  // namespace qg
