/*
 * Pairs the full name of each of room 11's eight items with its Chinese label; the plain and the
 * burning torch share one.
 */
#include "rooms/room11/Room11ItemNames.h"

namespace qg {

ItemNames Room11ItemNames::names() {
  // clang-format off
  return {
      {"Room11Items_axe", "铁棍"},
      {"Room11Items_coin", "硬币"},
      {"Room11Items_crown", "皇冠"},
      {"Room11Items_hammer", "铁锤"},
      {"Room11Items_lever", "开关"},
      {"Room11Items_minigamesloot", "方块"},
      {"Room11Items_torch", "火把"},
      {"Room11Items_torchFire", "火把"},
  };
  // clang-format on
}

}  // namespace qg
