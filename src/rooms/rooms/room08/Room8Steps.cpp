/*
 * Lists the room's twelve steps in order and ties each to the one event that marks it: an item
 * added, an item removed, or a message.
 */
#include "rooms/room08/Room8Steps.h"

namespace qg {

Walkthrough Room8Steps::walkthrough() {
  // One row a step, one row a trigger.
  // clang-format off
  Walkthrough walkthrough;
  // Triggers refer to these lines by zero-based position, so inserting or moving one means
  // renumbering the tables below.
  walkthrough.steps = {
      "At the front wall, take the hammer head.",
      "At the left wall, take the diamond.",
      "Take the plank from the left wall.",
      "Lay the plank at the right wall.",
      "Cross to the back wall; take the hammer hilt.",
      "Join the hammer head and the hilt.",
      "Take the bread from the back wall.",
      "Strike the right wall's bricks three times; take them.",
      "Put bread crumbs on the left wall; take the scroll.",
      "Open the chest with 3, 9, 8, 4, 7; take the key.",
      "Put the bricks under the back wall's window.",
      "Unlock the window with the key and climb out.",
  };
  walkthrough.byAdd = {
      {"Room8Items_hammerHead", {0}},
      {"Room8Items_plank", {2}},
      {"Room8Items_hammerHilt", {4}},
      {"Room8Items_hammer", {5}},
      {"Room8Items_bread", {6}},
      {"Room8Items_bricks", {7}},
      {"Room8Items_scroll", {8}},
      {"Room8Items_key", {9}},
  };
  // An item may mark two steps: gaining the plank is step 2, and using it up at the right wall is
  // step 3.
  walkthrough.byRemoval = {
      {"Room8Items_plank", {3}},
      {"Room8Items_bricks", {10}},
      {"Room8Items_key", {11}},
  };
  // The diamond has no entry among the room's items, so its step hangs on the sprite being hidden.
  walkthrough.byMessage = {
      {"Room8LeftWall.diamond.hide", {1}},
  };
  // clang-format on
  return walkthrough;
}

}  // namespace qg
