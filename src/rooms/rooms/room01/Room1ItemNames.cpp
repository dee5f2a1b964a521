/*
 * Labels room 1's five item sprites in Chinese, keyed by document and sprite name; the bucket's
 * three states share one label.
 */
#include "rooms/room01/Room1ItemNames.h"

namespace qg {

ItemNames Room1ItemNames::names() {
  // clang-format off
  return {
      {"Room1Items_bucket", "铁桶"},
      {"Room1Items_bucketFilled", "铁桶"},
      {"Room1Items_bucketRope", "铁桶"},
      {"Room1Items_rope", "绳子"},
      {"Room1Items_saddle", "马鞍"},
  };
  // clang-format on
}

}  // namespace qg
