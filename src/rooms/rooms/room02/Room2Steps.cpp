/*
 * Builds room 2's walkthrough: the step texts, and three tables that tie an item gained, an item
 * spent or a sprite's message to the steps it completes.
 */
#include "rooms/room02/Room2Steps.h"

namespace qg {

Walkthrough Room2Steps::walkthrough() {
  // One row a step, one row a trigger.
  // clang-format off
  Walkthrough walkthrough;
  // The tables refer to these rows by index from 0, so inserting a row shifts the numbers below.
  // The dial step repeats Room2Clues::CODE as text.
  walkthrough.steps = {
      "Go down and take the scope.",
      "Take the pliers lying on the ground below.",
      "Take the diamond on the ground below.",
      "Select the pliers and open the left statue.",
      "Pull the arrow out of the statue with the pliers.",
      "Set the right statue's dials 1-5 to symbols 6, 5, 3, 4, 2.",
      "Take the bow that fell from the right statue.",
      "Select the bow in the inventory.",
      "Then select the arrow to fit it to the bow.",
      "Through the scope, shoot the drawbridge strap.",
      "Cross the lowered drawbridge to leave.",
  };
  // One gain can complete two steps: the arrow covers selecting the pliers (3) and pulling it out
  // (4).
  walkthrough.byAdd = {
      {"Room2Items_scope", {0}},
      {"Room2Items_pliers", {1}},
      {"Room2Items_arrow", {3, 4}},
      {"Room2Items_bow", {6}},
      {"Room2Items_bowAndArrow", {7, 8}},
  };
  walkthrough.byRemoval = {
      {"Room2Items_bowAndArrow", {9}},
  };
  walkthrough.byMessage = {
      {"Room2Down.diamond.hide", {2}},
      {"Room2Main.bowDown.show", {5}},
  };
  // clang-format on
  return walkthrough;
}

}  // namespace qg
