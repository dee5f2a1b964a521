/*
 * Maps the member names of Room13Items, each behind the prefix Room13Items_, to the Chinese labels
 * of the items; a key must match its member's name exactly.
 */
#include "rooms/room13/Room13ItemNames.h"

namespace qg {

ItemNames Room13ItemNames::names() {
  // clang-format off
  return {
      {"Room13Items_brush", "刷子"},
      {"Room13Items_components", "方块"},
      {"Room13Items_crowbar", "铁棍"},
      {"Room13Items_key", "钥匙"},
      {"Room13Items_knife", "小刀"},
      {"Room13Items_leather", "桌布"},
      {"Room13Items_meat", "肉块"},
      {"Room13Items_note", "书本"},
      {"Room13Items_saw", "锯子"},
      {"Room13Items_shield", "齿轮"},
      {"Room13Items_acid", "灯油"},
  };
  // clang-format on
}

}  // namespace qg
