/*
 * Builds the table that ties the room's step texts to the events that mark them: an item added, an
 * item removed, or a sprite's message. The numbers in the maps are positions in the step list
 * counted from 0, and each step has exactly one trigger, so inserting a text means renumbering
 * every later entry.
 */
#include "rooms/room12/Room12Steps.h"

namespace qg {

Walkthrough Room12Steps::walkthrough() {
  // One row a step, one row a trigger.
  // clang-format off
  Walkthrough walkthrough;
  walkthrough.steps = {
      "At the candle ring, take the bowl.",
      "At the bookshelf, take the diamond.",
      "Take the dirty feather from the bookshelf.",
      "Put the bowl in the water basin.",
      "Wash the dirty feather in the bowl.",
      "Take the clean feather.",
      "At the angel, take the diamond.",
      "Give the clean feather to the angel.",
      "Take the sheet of music from the angel.",
      "Put the sheet of music on the piano.",
      "Play keys 6, 3, 2, 5, 8, 4 from the left; take the key.",
      "Open the chest with the key; take the matchbox.",
      "Take the glass pieces; put them in the window.",
      "Drag each piece into place; take the match.",
      "Strike the match on the matchbox.",
      "Light the inner ring and the outer top, right, bottom, left.",
  };
  walkthrough.byAdd = {
      {"Room12Items_bowl", {0}},
      {"Room12Items_dirtyfeather", {2}},
      {"Room12Items_feather", {5}},
      {"Room12Items_sheet", {8}},
      {"Room12Items_key", {10}},
      {"Room12Items_matchbox", {11}},
      {"Room12Items_match", {13}},
      {"Room12Items_lightedMatch", {14}},
  };
  // An item can mark two steps: the clean feather gives 5 when it is added and 7 when it is handed
  // over.
  walkthrough.byRemoval = {
      {"Room12Items_bowl", {3}},
      {"Room12Items_dirtyfeather", {4}},
      {"Room12Items_feather", {7}},
      {"Room12Items_sheet", {9}},
      {"Room12Items_pieces", {12}},
      {"Room12Items_lightedMatch", {15}},
  };
  // The diamonds have no entry in the item maps, so the hiding of their sprites marks steps 1 and
  // 6.
  walkthrough.byMessage = {
      {"Room12Bookshelf.diamond1.hide", {1}},
      {"Room12Angel.diamond2.hide", {6}},
  };
  // clang-format on
  return walkthrough;
}

}  // namespace qg
