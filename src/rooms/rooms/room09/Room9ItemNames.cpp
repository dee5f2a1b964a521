/*
 * Maps each inventory sprite's id, the document name joined by an underscore to the sprite name,
 * to its Chinese display name; several states of one object share a name.
 */
#include "rooms/room09/Room9ItemNames.h"

namespace qg {

ItemNames Room9ItemNames::names() {
  // clang-format off
  return {
      {"Room9Items_blower", "鼓风机"},
      {"Room9Items_bowl", "药杵"},
      {"Room9Items_bowlFeather", "药杵"},
      {"Room9Items_bowlMagicZoom", "药杵"},
      {"Room9Items_bowlRatFeather", "药杵"},
      {"Room9Items_feather", "羽毛"},
      {"Room9Items_fullGlass", "杯子"},
      {"Room9Items_key", "钥匙"},
      {"Room9Items_logs", "木块"},
      {"Room9Items_ratTail", "马尾辫"},
      {"Room9Items_rock", "打火石"},
      {"Room9Items_rockTwo", "打火石"},
      {"Room9Items_spark", "打火石"},
  };
  // clang-format on
}

}  // namespace qg
