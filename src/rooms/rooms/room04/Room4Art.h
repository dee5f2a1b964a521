#pragma once
#include "export/DocumentCatalog.h"

namespace qg {

// Room 4's pictures that show a state: the winding key's turns in its box, and the box
// once open.
struct Room4Art {
  static DocumentCatalog::Painters painters();
};

}  // namespace qg
