/*
 * Maps item keys to Chinese names; both matchstick states share one name, so only the key
 * distinguishes them.
 */
#include "rooms/room10/Room10ItemNames.h"

namespace qg {

ItemNames Room10ItemNames::names() {
  // clang-format off
  return {
      {"Room10Items_matchstick", "火柴"},
      {"Room10Items_matchstickBurned", "火柴"},
      {"Room10Items_needle", "缝衣针"},
      {"Room10Items_thread", "线圈"},
      {"Room10Items_twig", "牙签"},
  };
  // clang-format on
}

}  // namespace qg
