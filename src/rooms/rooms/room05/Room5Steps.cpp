/*
 * Builds room 5's walkthrough: fifteen instruction texts, and three tables that tie a game event
 * to the steps it completes. The numbers in the tables count from 0 into steps, so adding,
 * dropping or moving a text means renumbering the rows. Each step is marked by exactly one row.
 */
#include "rooms/room05/Room5Steps.h"

namespace qg {

Walkthrough Room5Steps::walkthrough() {
  // One row a step, one row a trigger.
  // clang-format off
  Walkthrough walkthrough;
  walkthrough.steps = {
      "In the tomb, take the handle.",
      "Take the diamond by the door.",
      "Take the candle by the door.",
      "Take the paper by the door.",
      "Select the paper and light the key map with the candle.",
      "On the statue, take the pick.",
      "Join the handle and the pick into a screwdriver.",
      "Break the statue base's cover with the screwdriver.",
      "Swap each colour's shields home; take the key half.",
      "Move the skeleton on the statue; take the key half.",
      "Join the two key halves into a circle.",
      "Place the circle below the tomb.",
      "Press the tomb buttons 4, 2, 1, 3.",
      "Take the key from the open tomb.",
      "Open the door with the key and leave.",
  };
  walkthrough.byAdd = {
      {"Room5Items_handle", {0}},
      {"Room5Items_candle", {2}},
      {"Room5Items_paper", {3}},
      {"Room5Items_pick", {5}},
      {"Room5Items_screwdriver", {6}},
      {"Room5Items_keyPart1", {8}},
      {"Room5Items_keyPart2", {9}},
      {"Room5Items_circle", {10}},
      {"Room5Items_key", {13}},
  };
  // The candle has a row here and one in byAdd: its arrival marks step 2, its leaving marks step
  // 4, the lighting of the key map.
  walkthrough.byRemoval = {
      {"Room5Items_candle", {4}},
      {"Room5Items_screwdriver", {7}},
      {"Room5Items_circle", {11}},
      {"Room5Items_key", {14}},
  };
  // These two steps have no item row to mark them, so a sprite's hide or show message does it.
  walkthrough.byMessage = {
      {"Room5Door.diamond.hide", {1}},
      {"Room5Tomb.tombTopOpen.show", {12}},
  };
  // clang-format on
  return walkthrough;
}

}  // namespace qg
