/*
 * Labels room 2's five item sprites in Chinese; the keys join document and sprite name with an
 * underscore.
 */
#include "rooms/room02/Room2ItemNames.h"

namespace qg {

ItemNames Room2ItemNames::names() {
  // clang-format off
  return {
      {"Room2Items_pliers", "钳子"},
      {"Room2Items_scope", "望远镜"},
      {"Room2Items_arrow", "箭"},
      {"Room2Items_bow", "弓"},
      {"Room2Items_bowAndArrow", "弓箭"},
  };
  // clang-format on
}

}  // namespace qg
