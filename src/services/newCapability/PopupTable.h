#pragma once
#include <map>
#include <string>

#include "export/DocumentCatalog.h"

namespace qg {

// The tip popups' documents, which draw from the menu art package, and the walkthrough
// step pictures the answer box shows.
class PopupTable {
 public:
  static void addDocuments(DocumentCatalog& catalog);
  static std::map<std::string, std::string> placeholderLabels();
};

}  // namespace qg
