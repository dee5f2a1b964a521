#pragma once
#include <vector>

#include "moreGames/IconDirectory.h"
#include "moreGames/MoreGamesXml.h"

namespace qg {

// What one sync has fetched so far: the new list and its games' pictures, in the
// list's order.
struct DownloadedIcons {
  XmlDocumentPtr iconsXML;
  std::vector<IconDirectory> iconDirectories;
};

}  // namespace qg
