/*
 * Builds the room's walkthrough: a list of step texts, and three tables that tie game events to
 * steps. An event is an item gained, an item spent or a message sent, and each names its steps by
 * position in the list.
 */
#include "rooms/room07/Room7Steps.h"

namespace qg {

Walkthrough Room7Steps::walkthrough() {
  // One row a step, one row a trigger.
  // clang-format off
  Walkthrough walkthrough;
  // Positions count from 0, so inserting a line shifts every later number in the tables below. The
  // handle numbers in the text are Room7Clues::HANDLE_SEQUENCE plus one, kept equal by hand.
  walkthrough.steps = {
      "By the torch, pick up the ladder bar.",
      "Take the lantern by the torch.",
      "At the broken ladders, take the crowbar.",
      "At the box, pick up the second ladder bar.",
      "Take the scroll by the box.",
      "Force the box with the crowbar; take the dynamite.",
      "Place the dynamite in the main view.",
      "Swap the detonator's tiles into place.",
      "Pick up the third ladder bar after the blast.",
      "Mend the broken ladders with the ladder pieces.",
      "Climb to the crane and hang the lantern on it.",
      "Work the handles 2, 4, 3, 1, 3, 2.",
      "Go through the cleared way to leave.",
  };
  walkthrough.byAdd = {
      {"Room7Items_ladderPiece1", {0}},
      {"Room7Items_lantern", {1}},
      {"Room7Items_crowbar", {2}},
      {"Room7Items_ladderPiece2", {3}},
      {"Room7Items_scroll", {4}},
      {"Room7Items_dynamite", {5}},
      {"Room7Items_ladderPiece3", {8}},
  };
  // Spending an item is a later step than gaining it: the dynamite is step 5 when taken and step 6
  // when placed.
  walkthrough.byRemoval = {
      {"Room7Items_dynamite", {6}},
      {"Room7Items_ladderPiece3", {9}},
      {"Room7Items_lantern", {10}},
  };
  // These steps change no item, so a sprite's appearing marks them. The last step, 12, has no
  // trigger in any table.
  walkthrough.byMessage = {
      {"Room7Main.stones.show", {7}},
      {"Room7Main.exit.show", {11}},
  };
  // clang-format on
  return walkthrough;
}

}  // namespace qg
