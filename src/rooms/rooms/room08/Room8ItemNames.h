#pragma once
#include "escapes/Walkthrough.h"

namespace qg {

// The name the inventory's name box shows for each item of room 8's items sheet, by
// asset id. The names are the same in every language: they are not language lines.
class Room8ItemNames {
 public:
  static ItemNames names();
};

}  // namespace qg
