/*
 * Gives the room's items their Chinese display names; the two feathers share one name, and so do
 * the unlit and the lit match.
 */
#include "rooms/room12/Room12ItemNames.h"

namespace qg {

ItemNames Room12ItemNames::names() {
  // clang-format off
  return {
      {"Room12Items_bowl", "碗"},
      {"Room12Items_dirtyfeather", "羽毛"},
      {"Room12Items_feather", "羽毛"},
      {"Room12Items_key", "钥匙"},
      {"Room12Items_lightedMatch", "火柴"},
      {"Room12Items_match", "火柴"},
      {"Room12Items_matchbox", "火柴盒"},
      {"Room12Items_pieces", "碎片"},
      {"Room12Items_sheet", "卷轴"},
  };
  // clang-format on
}

}  // namespace qg
