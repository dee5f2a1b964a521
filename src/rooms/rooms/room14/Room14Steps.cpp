/*
 * Builds the hint data for room 14: a list of step texts, and three tables that tie game events to
 * positions in that list. An item gained, an item lost or a named message each points to the steps
 * whose numbers stand in its row. The numbers count from 0 in the order of the texts, so
 * inserting, removing or moving a text means renumbering the rows of the three tables.
 */
#include "rooms/room14/Room14Steps.h"

namespace qg {

Walkthrough Room14Steps::walkthrough() {
  // One row a step, one row a trigger.
  // clang-format off
  Walkthrough walkthrough;
  walkthrough.steps = {
      "In the right-hand view, take the diamond.",
      "Take the arrow in the right-hand view.",
      "Wall dials: 1, 4, 3, 3, 3, 3, 4, 1; take lens and planet.",
      "At the desk, take the scissors.",
      "Cut the planet down with the scissors; take it.",
      "Fit the lens to the telescope spot.",
      "Put both planets into the planet device.",
      "Turn the device's rings until they line up.",
      "Take the bow in the main view.",
      "Fit the arrow to the bow.",
      "Shoot the target with the bow and arrow.",
      "Go through the opening; take the diamond.",
      "Take the pincers on the balcony.",
      "In the end view, take the rubber.",
      "Take the bush pot in the end view.",
      "Rub the dust off the desk with the rubber.",
      "Place the bush pot in the garden.",
      "Read the garden's code: 1, 4, 1, 2.",
      "Cut the chain of the lock with the pincers.",
      "Set the chained lock to 1, 4, 1, 2.",
      "Climb down the ladder to leave.",
  };
  // bowAndArrow stands in two tables: gaining it belongs to step 9, fitting the arrow, and losing
  // it to step 10, the shot.
  walkthrough.byAdd = {
      {"Room14Items_arrow", {1}},
      {"Room14Items_sissors", {3}},
      {"Room14Items_planet1", {4}},
      {"Room14Items_bow", {8}},
      {"Room14Items_bowAndArrow", {9}},
      {"Room14Items_pincers", {12}},
      {"Room14Items_ruber", {13}},
      {"Room14Items_bushPot", {14}},
  };
  walkthrough.byRemoval = {
      {"Room14Items_scope", {5}},
      {"Room14Items_bowAndArrow", {10}},
      {"Room14Items_ruber", {15}},
      {"Room14Items_bushPot", {16}},
      {"Room14Items_pincers", {18}},
  };
  // The ladder's row carries both 19 and 17, as reading the garden's code has no row of its own.
  // Step 20, leaving, has none either.
  walkthrough.byMessage = {
      {"Room14Right.diamond2.hide", {0}},
      {"Room14MinigameWall.scope.show", {2}},
      {"Room14MinigamePlanet.rotator1.show", {6}},
      {"Room14Main.bow.show", {7}},
      {"Room14Balcony.diamond1.hide", {11}},
      {"Room14End.ledderDown.show", {19, 17}},
  };
  // clang-format on
  return walkthrough;
}

}  // namespace qg
