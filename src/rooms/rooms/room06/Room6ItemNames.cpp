/*
 * Gives the display names, in Chinese, of room 6's eleven items; the empty and the loaded
 * slingshot share one name, so the text does not tell them apart.
 */
#include "rooms/room06/Room6ItemNames.h"

namespace qg {

ItemNames Room6ItemNames::names() {
  // clang-format off
  return {
      {"Room6Items_nuts", "核桃"},
      {"Room6Items_ribbon", "绳子"},
      {"Room6Items_slingshot", "弹弓"},
      {"Room6Items_slingshotLoaded", "弹弓"},
      {"Room6Items_tweezers", "夹子"},
      {"Room6Items_corkscrew", "开瓶器"},
      {"Room6Items_fork", "叉子"},
      {"Room6Items_glass", "杯子"},
      {"Room6Items_key", "钥匙"},
      {"Room6Items_knife", "小刀"},
      {"Room6Items_ladders", "梯子"},
  };
  // clang-format on
}

}  // namespace qg
