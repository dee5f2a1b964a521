#pragma once
#include <map>
#include <string>

#include "export/DocumentCatalog.h"
#include "language/PictureWords.h"

namespace qg {

// The menu screens and the package they all draw from.
class ScreenTable {
 public:
  // The menu art package inside the asset directory, without the library extension.
  static constexpr const char* PACKAGE_FILE = "uiPackage";

  static void addDocuments(DocumentCatalog& catalog);
  // The words the menu pictures carry, by asset id.
  static PictureWords::Table pictureWords();
  // What the placeholder of a picture says, where its name would not tell a player.
  static std::map<std::string, std::string> placeholderLabels();
};

}  // namespace qg
