#pragma once
#include "export/ExporterSupportSound.h"

namespace qg {

// The default sounds of every room, asked right after the room's own catalogue:
// selecting and picking up items, taking a diamond, leaving the room.
class SoundsCommon : public ExporterSupportSound {
 public:
  static constexpr const char* Common_ItemSelect = "Common_ItemSelect";
  static constexpr const char* Common_DiamondPickup = "Common_DiamondPickup";
  static constexpr const char* Common_PickUpItem = "Common_PickUpItem";
  static constexpr const char* Common_PickUpItem2 = "Common_PickUpItem2";
  static constexpr const char* Common_LevelComplete = "Common_LevelComplete";

  SoundsCommon();
};

}  // namespace qg
