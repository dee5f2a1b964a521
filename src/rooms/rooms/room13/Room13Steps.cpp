/*
 * Builds the room's hint list and ties each step to the event that completes it. The steps are
 * plain texts in playing order, and three tables point at them by index: an item gained, an item
 * used up, or a message from a sprite. Each of the 21 steps appears in the tables exactly once.
 */
#include "rooms/room13/Room13Steps.h"

namespace qg {

Walkthrough Room13Steps::walkthrough() {
  // One row a step, one row a trigger.
  // clang-format off
  Walkthrough walkthrough;
  // The tables below count these rows from 0, so a step added or removed in the middle shifts the
  // index of every later one.
  walkthrough.steps = {
      "In the main view, take the meat.",
      "In the right view, take the brush.",
      "At the desk, take the saw.",
      "Give the meat to the wolf.",
      "Go through the door behind the wolf.",
      "At the brick wall, take the knife.",
      "Brush the dirt off the wall.",
      "Press buttons 2, 1, 3, 5, 6, 8, 7, 4, 9.",
      "Take the piece from the hole.",
      "Set the piece in the statue; take the key.",
      "Take the diamond at the statue.",
      "At the desk, cut the leather with the knife.",
      "In the left view, open the chains with the key.",
      "Collect the acid with the leather.",
      "Use the acid in the left view; the cage comes down.",
      "In the cage, saw the chest open.",
      "Open the chest; take the components and the notes.",
      "Turn the picture panels 1, 3, 1, 2 times; take the crowbar.",
      "Pry the crack open with the crowbar.",
      "Put the components into the lock behind the crack.",
      "Set the dials row by row: 1 6, 3 2, 4 5.",
  };
  walkthrough.byAdd = {
      {"Room13Items_meat", {0}},
      {"Room13Items_brush", {1}},
      {"Room13Items_saw", {2}},
      {"Room13Items_knife", {5}},
      {"Room13Items_shield", {8}},
      {"Room13Items_key", {9}},
      {"Room13Items_leather", {11}},
      {"Room13Items_acid", {13}},
      {"Room13Items_components", {16}},
      {"Room13Items_crowbar", {17}},
  };
  // Losing the meat completes both 3 and 4, because going through the door neither adds nor
  // removes an item.
  walkthrough.byRemoval = {
      {"Room13Items_meat", {3, 4}},
      {"Room13Items_brush", {6}},
      {"Room13Items_key", {12}},
      {"Room13Items_acid", {14}},
      {"Room13Items_saw", {15}},
      {"Room13Items_crowbar", {18}},
      {"Room13Items_components", {19}},
  };
  // These steps change no item in the other two tables, so they are recognised by a sprite that
  // shows or hides.
  walkthrough.byMessage = {
      {"Room13MinigameBrick.hole.show", {7}},
      {"Room13Statue.diamond.hide", {10}},
      {"Room13Main.openDoor.show", {20}},
  };
  // clang-format on
  return walkthrough;
}

}  // namespace qg
