/*
 * Returns the table from item key to Chinese display name; the three ladder pieces share one name,
 * so only their keys tell them apart.
 */
#include "rooms/room07/Room7ItemNames.h"

namespace qg {

ItemNames Room7ItemNames::names() {
  // clang-format off
  return {
      {"Room7Items_crowbar", "铁棍"},
      {"Room7Items_dynamite", "炸药"},
      {"Room7Items_ladderPiece1", "木棍"},
      {"Room7Items_ladderPiece2", "木棍"},
      {"Room7Items_ladderPiece3", "木棍"},
      {"Room7Items_lantern", "油灯"},
      {"Room7Items_scroll", "卷轴"},
  };
  // clang-format on
}

}  // namespace qg
