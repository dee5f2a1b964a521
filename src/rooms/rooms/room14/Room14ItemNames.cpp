/*
 * Maps the key of each Room14Items picture, document name plus member name, to its Chinese display
 * name; both planets share one word.
 */
#include "rooms/room14/Room14ItemNames.h"

namespace qg {

ItemNames Room14ItemNames::names() {
  // clang-format off
  return {
      {"Room14Items_arrow", "箭"},
      {"Room14Items_bow", "弓"},
      {"Room14Items_bowAndArrow", "弓箭"},
      {"Room14Items_bushPot", "三角块"},
      {"Room14Items_pincers", "钳子"},
      {"Room14Items_planet1", "星球"},
      {"Room14Items_planet2", "星球"},
      {"Room14Items_ruber", "抹布"},
      {"Room14Items_scope", "镜片"},
      {"Room14Items_sissors", "剪刀"},
  };
  // clang-format on
}

}  // namespace qg
