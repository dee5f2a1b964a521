/*
 * Builds room 11's hint list and the triggers that tick its steps off. Triggers name steps by
 * their index from 0, so inserting or moving a step means renumbering the three tables.
 */
#include "rooms/room11/Room11Steps.h"

namespace qg {

Walkthrough Room11Steps::walkthrough() {
  // One row a step, one row a trigger.
  // clang-format off
  Walkthrough walkthrough;
  // Seventeen steps, 0 to 16; each has exactly one trigger below.
  walkthrough.steps = {
      "In the left hall, take the coin.",
      "Take the axe from the left hall.",
      "In the right hall, take the hammer.",
      "Put the coin in the box; take the lever.",
      "At the great door, take the torch.",
      "Break the left hall's column with the hammer.",
      "Turn every tile of the column upright.",
      "Set the lever into the column.",
      "Pull the lever: the king moves.",
      "Select the torch in the left hall.",
      "Light it at the fire.",
      "In the dark chamber, set the torch on the statue.",
      "Take the dial block in the chamber.",
      "Break the pipe with the axe to drain the water.",
      "Put the dial block into the statue lock.",
      "Set the dials: top 8, 2, 3, 3; bottom 6, 1, 5, 2.",
      "Take the crown; put it in the great door's slot.",
  };
  // Selecting the torch changes no item, so the burning torch's arrival ticks both 9 and 10.
  walkthrough.byAdd = {
      {"Room11Items_coin", {0}},
      {"Room11Items_axe", {1}},
      {"Room11Items_hammer", {2}},
      {"Room11Items_lever", {3}},
      {"Room11Items_torch", {4}},
      {"Room11Items_torchFire", {9, 10}},
      {"Room11Items_minigamesloot", {12}},
  };
  // An item leaving shows that it was used: the hammer gone means the column is broken, step 5.
  walkthrough.byRemoval = {
      {"Room11Items_hammer", {5}},
      {"Room11Items_lever", {7}},
      {"Room11Items_torchFire", {11}},
      {"Room11Items_axe", {13}},
      {"Room11Items_minigamesloot", {14}},
      {"Room11Items_crown", {16}},
  };
  // These steps neither add nor remove an item, so something newly shown marks them.
  walkthrough.byMessage = {
      {"Room11Left.insertLever.show", {6}},
      {"Room11Main.hole.show", {8}},
      {"Room11Main.crown.show", {15}},
  };
  // clang-format on
  return walkthrough;
}

}  // namespace qg
