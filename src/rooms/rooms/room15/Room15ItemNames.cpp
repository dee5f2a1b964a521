/*
 * Gives the room's twelve items their Chinese names, keyed by document and sprite name; the three
 * items called keys in the code are named as gems.
 */
#include "rooms/room15/Room15ItemNames.h"

namespace qg {

ItemNames Room15ItemNames::names() {
  // clang-format off
  return {
      {"Room15Items_blueKey", "蓝宝石"},
      {"Room15Items_finalPuzzleHint", "卷轴"},
      {"Room15Items_greenKey", "绿宝石"},
      {"Room15Items_hook", "鱼钩"},
      {"Room15Items_hookStaff", "挂钩"},
      {"Room15Items_lock", "密码器"},
      {"Room15Items_missingPiece", "正方块"},
      {"Room15Items_redKey", "红宝石"},
      {"Room15Items_ringer", "铃铛"},
      {"Room15Items_staff", "棍子"},
      {"Room15Items_torch", "火把"},
      {"Room15Items_worldList", "纸条"},
  };
  // clang-format on
}

}  // namespace qg
