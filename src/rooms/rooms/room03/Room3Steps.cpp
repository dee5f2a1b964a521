/*
 * Lists room 3's eight steps and ties each, by its index from 0, to one trigger: an item gained,
 * an item given up or a message. Inserting a step shifts the indices after it, so the three tables
 * must follow.
 */
#include "rooms/room03/Room3Steps.h"

namespace qg {

Walkthrough Room3Steps::walkthrough() {
  // One row a step, one row a trigger.
  // clang-format off
  Walkthrough walkthrough;
  walkthrough.steps = {
      "Move the jar on the table; take the letter opener.",
      "Go upstairs and take the letter by the door.",
      "Open the letter with the letter opener.",
      "Set the chest dials to the clock's symbols; take the gear.",
      "Press the clock's circles 2, 4, 8, 6.",
      "Put the gear into the open clock face.",
      "Take the key that appears in the clock.",
      "Open the upstairs door with the key and leave.",
  };
  walkthrough.byAdd = {
      {"Room3Items_letterOpener", {0}},
      {"Room3Items_letter", {1}},
      {"Room3Items_letterOpened", {2}},
      {"Room3Items_gear", {3}},
      {"Room3Items_key", {6}},
  };
  walkthrough.byRemoval = {
      {"Room3Items_gear", {5}},
      {"Room3Items_key", {7}},
  };
  // Solving the circles moves no item, so step 4 hangs on the face being shown.
  walkthrough.byMessage = {
      {"Room3Clock.faceOpen.show", {4}},
  };
  // clang-format on
  return walkthrough;
}

}  // namespace qg
