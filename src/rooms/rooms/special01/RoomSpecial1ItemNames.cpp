/*
 * Supplies the Chinese display names of the secret room's items, keyed by item identifier.
 * Different states of one object can share a name, as kiteFixed and kiteFrame do, so a name cannot
 * be used to find its item.
 */
#include "rooms/special01/RoomSpecial1ItemNames.h"

namespace qg {

// Builds the table anew on each call and returns it by value, so a caller can change its copy
// freely.
ItemNames RoomSpecial1ItemNames::names() {
  // clang-format off
  return {
      {"RoomSpecial1Items_bucket", "铁桶"},
      {"RoomSpecial1Items_moldBucket", "铁桶"},
      {"RoomSpecial1Items_moldBucketLava", "铁桶"},
      {"RoomSpecial1Items_newCog", "铁桶"},
      {"RoomSpecial1Items_chisel", "铲子"},
      {"RoomSpecial1Items_clay", "石块"},
      {"RoomSpecial1Items_cog", "齿轮"},
      {"RoomSpecial1Items_cogs", "双齿轮"},
      {"RoomSpecial1Items_key", "钥匙"},
      {"RoomSpecial1Items_kiteFixed", "滑翔伞"},
      {"RoomSpecial1Items_kiteFrame", "滑翔伞"},
      {"RoomSpecial1Items_knife", "小刀"},
      {"RoomSpecial1Items_leather", "帆布"},
      {"RoomSpecial1Items_leatherCut", "帆布"},
      {"RoomSpecial1Items_lever", "操作杆"},
      {"RoomSpecial1Items_mold", "齿轮模"},
      {"RoomSpecial1Items_needleAndThread", "针线"},
      {"RoomSpecial1Items_note", "纸条"},
      {"RoomSpecial1Items_pin", "大头针"},
      {"RoomSpecial1Items_shovel", "铁锹"},
      {"RoomSpecial1Items_stone", "石板"},
      {"RoomSpecial1Items_sword", "剑"},
      {"RoomSpecial1Items_thread", "线圈"},
  };
  // clang-format on
}

}  // namespace qg
