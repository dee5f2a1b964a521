/*
 * Builds room 6's walkthrough: twenty instruction texts, and three tables that say which event
 * completes which step. The numbers are positions in steps, counted from 0, and each step has one
 * row in one of the tables. A change in the order of the texts therefore has to be carried into
 * the tables.
 */
#include "rooms/room06/Room6Steps.h"

namespace qg {

Walkthrough Room6Steps::walkthrough() {
  // One row a step, one row a trigger.
  // clang-format off
  Walkthrough walkthrough;
  // The dial numbers in the text are written by hand. They must agree with GLASS_CODE {3, 2, 7},
  // which reads 7, 2, 3 from left to right because lock3 stands on the left.
  walkthrough.steps = {
      "At the centre table, take the tweezers.",
      "At the left table, take the diamond.",
      "Take the knife from the left table.",
      "Take the fork from the left table.",
      "At the painting, take the ladders.",
      "Cut the painting with the knife.",
      "Take the rubber tape from the painting.",
      "In the fireplace, take the diamond.",
      "Pick up the corkscrew with the tweezers.",
      "At the right table, take the nuts.",
      "Open the potion with the corkscrew.",
      "Set the dials, left to right, to 7, 2, 3 from the bottom.",
      "Take the glass from the right table.",
      "Tie the rubber tape to the fork: a slingshot.",
      "Load the slingshot with the nuts.",
      "Shoot the chandelier with the loaded slingshot.",
      "Pour the glass over the crystal on the centre table.",
      "Take the key from the centre table.",
      "Stand the ladders up in the main view.",
      "Climb up and unlock the door with the key.",
  };
  walkthrough.byAdd = {
      {"Room6Items_tweezers", {0}},
      {"Room6Items_knife", {2}},
      {"Room6Items_fork", {3}},
      {"Room6Items_ladders", {4}},
      {"Room6Items_ribbon", {6}},
      {"Room6Items_corkscrew", {8}},
      {"Room6Items_nuts", {9}},
      {"Room6Items_glass", {12}},
      {"Room6Items_slingshot", {13}},
      {"Room6Items_slingshotLoaded", {14}},
      {"Room6Items_key", {17}},
  };
  // Only uses that finish a step are listed. The fork's use needs no row, as the slingshot's
  // arrival already marks step 13.
  walkthrough.byRemoval = {
      {"Room6Items_knife", {5}},
      {"Room6Items_corkscrew", {10}},
      {"Room6Items_slingshotLoaded", {15}},
      {"Room6Items_glass", {16}},
      {"Room6Items_ladders", {18}},
      {"Room6Items_key", {19}},
  };
  // The solved lock adds no item by itself, so the glass coming into view marks step 11; taking it
  // is step 12, through byAdd.
  walkthrough.byMessage = {
      {"Room6TableLeft.diamond1.hide", {1}},
      {"Room6Fireplace.diamond2.hide", {7}},
      {"Room6TableRight.specialGlass.show", {11}},
  };
  // clang-format on
  return walkthrough;
}

}  // namespace qg
