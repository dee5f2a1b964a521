/*
 * Maps room 3's item keys to their Chinese names; the letter reads the same sealed and opened.
 */
#include "rooms/room03/Room3ItemNames.h"

namespace qg {

ItemNames Room3ItemNames::names() {
  // clang-format off
  return {
      {"Room3Items_gear", "指针"},
      {"Room3Items_key", "钥匙"},
      {"Room3Items_letter", "信封"},
      {"Room3Items_letterOpened", "信封"},
      {"Room3Items_letterOpener", "小刀"},
  };
  // clang-format on
}

}  // namespace qg
