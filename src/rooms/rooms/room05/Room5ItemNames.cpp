/*
 * Gives each of room 5's nine item pictures a Chinese name; the two key halves share one, as do
 * the circle and the key.
 */
#include "rooms/room05/Room5ItemNames.h"

namespace qg {

ItemNames Room5ItemNames::names() {
  // clang-format off
  return {
      {"Room5Items_keyPart1", "半圆"},
      {"Room5Items_keyPart2", "半圆"},
      {"Room5Items_paper", "卷轴"},
      {"Room5Items_pick", "刀身"},
      {"Room5Items_screwdriver", "小刀"},
      {"Room5Items_candle", "蜡烛"},
      {"Room5Items_circle", "钥匙"},
      {"Room5Items_key", "钥匙"},
      {"Room5Items_handle", "刀柄"},
  };
  // clang-format on
}

}  // namespace qg
