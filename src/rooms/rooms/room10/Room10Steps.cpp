/*
 * Lists the hints for solving the room and ties them to what happens in play: an item gained, an
 * item used up, or a sprite shown or hidden. The numbers in the three tables are zero-based
 * positions in the step list, so inserting a step shifts the numbers of all later ones.
 */
#include "rooms/room10/Room10Steps.h"

namespace qg {

Walkthrough Room10Steps::walkthrough() {
  // One row a step, one row a trigger.
  // clang-format off
  Walkthrough walkthrough;
  walkthrough.steps = {
      "In the corner, take the needle.",
      "Take the reel of thread from the corner.",
      "At the mousetrap, take the twig.",
      "Lay the thread on the mousetrap.",
      "Set the trap off with the twig.",
      "Climb the hanging thread onto the table.",
      "Turn the matchbox tiles upright; take a match.",
      "Strike the match on the matchbox.",
      "Turn up all four pairs of cards.",
      "In the book, take the diamond.",
      "Burn the bottle's seal with the match.",
      "Put the needle into the slot under the seal.",
      "Press top right, bottom left, bottom right, top left.",
      "Push the turned bottle down.",
      "At the mousetrap, click the fallen bottle.",
      "Go through the door to leave.",
  };
  walkthrough.byAdd = {
      {"Room10Items_needle", {0}},
      {"Room10Items_thread", {1}},
      {"Room10Items_twig", {2}},
      {"Room10Items_matchstick", {6}},
      {"Room10Items_matchstickBurned", {7}},
  };
  // Using up the twig covers two steps, 4 and 5: setting off the trap and climbing the thread.
  walkthrough.byRemoval = {
      {"Room10Items_thread", {3}},
      {"Room10Items_twig", {4, 5}},
      {"Room10Items_matchstickBurned", {10}},
      {"Room10Items_needle", {11}},
  };
  // Steps 14 and 15, the fallen bottle and the door, have no trigger in any table.
  walkthrough.byMessage = {
      {"Room10Cards.cardsSolved.show", {8}},
      {"Room10Book.diamond.hide", {9}},
      {"Room10Bottle.bottleTurned.show", {12}},
      {"Room10Bottle.bottleTurned.hide", {13}},
  };
  // clang-format on
  return walkthrough;
}

}  // namespace qg
