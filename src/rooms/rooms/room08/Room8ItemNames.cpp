/*
 * Builds the table from asset id to displayed name, with one row for each sprite of Room8Items,
 * whose names form the ids.
 */
#include "rooms/room08/Room8ItemNames.h"

namespace qg {

ItemNames Room8ItemNames::names() {
  // clang-format off
  return {
      {"Room8Items_bread", "面包"},
      {"Room8Items_bricks", "砖块"},
      {"Room8Items_hammer", "锤子"},
      {"Room8Items_hammerHead", "铁块"},
      {"Room8Items_hammerHilt", "棍子"},
      {"Room8Items_key", "钥匙"},
      {"Room8Items_plank", "木板"},
      {"Room8Items_scroll", "卷轴"},
  };
  // clang-format on
}

}  // namespace qg
