#pragma once
#include <optional>
#include <string>
#include <vector>

#include "export/DocumentCatalog.h"
#include "runtime/BitmapData.h"

namespace qg {

// Stand-in art: for every package of a catalogue, a library file whose pictures are
// legible boxes of the documents' own sizes (a fill of the name's colour, a border
// and the object's name), so every object can be seen and clicked without the real
// art. PNG encoding goes through the runtime's image codec.
class PlaceholderArt {
 public:
  static constexpr int DEFAULT_SIZE = 64;  // for a picture that gives no size

  // The invisible click regions are outlined in the view while they take clicks
  // (HotspotOutlines), not drawn into the pictures.
  struct Picture {
    std::string assetId;
    int width;
    int height;
    std::optional<std::string> label = std::nullopt;  // none: the object's name
    DocumentCatalog::Painter painter = nullptr;       // draws in place of the label
  };

  // The pictures the package's documents build, each asset once (its first size).
  static std::vector<Picture> pictures(const DocumentCatalog::Package& package);
  static rt::BitmapDataPtr draw(const Picture& picture);
  // Writes dataDirectory/<package file>.zip; false (logged) when it could not.
  static bool writePackage(const DocumentCatalog::Package& package, const std::string& dataDirectory);
  // Every package of the catalogue; the number that failed.
  static int writeAll(const DocumentCatalog& catalog, const std::string& dataDirectory);

 private:
  static void collect(std::vector<Picture>& into, const std::string& assetId, int width, int height);
};

}  // namespace qg
