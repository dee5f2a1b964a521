/*
 * Pairs the id of each room 4 item picture with a Chinese name; both guns share one name, as do
 * both keys, so only the id tells them apart.
 */
#include "rooms/room04/Room4ItemNames.h"

namespace qg {

ItemNames Room4ItemNames::names() {
  // clang-format off
  return {
      {"Room4Items_barrel", "铁杆"},
      {"Room4Items_barrelRope", "套杆"},
      {"Room4Items_book", "绿皮书"},
      {"Room4Items_glowStone", "绿宝石"},
      {"Room4Items_gun", "枪"},
      {"Room4Items_gunFixed", "枪"},
      {"Room4Items_key", "钥匙"},
      {"Room4Items_windingKey", "钥匙"},
      {"Room4Items_knife", "小刀"},
      {"Room4Items_musket", "长枪"},
      {"Room4Items_rope", "绳子"},
      {"Room4Items_trigger", "扳机"},
  };
  // clang-format on
}

}  // namespace qg
