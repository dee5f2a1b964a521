#pragma once
#include <map>
#include <string>

#include "export/DocumentCatalog.h"
#include "language/PictureWords.h"

namespace qg {

// The tip popups' documents, which draw from the menu art package, and the walkthrough
// step pictures the answer box shows.
class PopupTable {
 public:
  static void addDocuments(DocumentCatalog& catalog);
  // The words the notices and step pictures carry, by asset id.
  static PictureWords::Table pictureWords();
  static std::map<std::string, std::string> placeholderLabels();
};

}  // namespace qg
