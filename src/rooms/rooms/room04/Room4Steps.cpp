/*
 * Builds room 4's walkthrough: sixteen step texts, and two tables that tie a step to an item being
 * gained or used up. Between them the tables name every step from 0 to 15 exactly once.
 */
#include "rooms/room04/Room4Steps.h"

namespace qg {

Walkthrough Room4Steps::walkthrough() {
  // One row a step, one row a trigger.
  // clang-format off
  Walkthrough walkthrough;
  // The tables below refer to these texts by position, from 0. A step inserted in the middle
  // shifts all later numbers in both tables.
  walkthrough.steps = {
      "Take the gun from the chair.",
      "Take the rope from the chair.",
      "Take the glowing stone from the chair.",
      "Take the musket from the mantel.",
      "Select the musket and take its trigger.",
      "Take the barrel off the musket.",
      "Fit the trigger to the gun.",
      "Put the glowing stone into the bookcase slot.",
      "Take the book from the bookcase.",
      "Select the book, undo its three buckles, take the knife.",
      "Behind the bookcase, break the glass cap with the gun.",
      "Tie the rope to the barrel.",
      "Pull out the winding key with the barrel and rope.",
      "Wind the mantel box three times; take the key.",
      "Pry the fireplace brick loose with the knife.",
      "Unlock the fireplace with the key; take the stairs.",
  };
  walkthrough.byAdd = {
      {"Room4Items_gun", {0}},
      {"Room4Items_rope", {1}},
      {"Room4Items_glowStone", {2}},
      {"Room4Items_musket", {3}},
      {"Room4Items_trigger", {4}},
      {"Room4Items_barrel", {5}},
      {"Room4Items_gunFixed", {6}},
      {"Room4Items_book", {8}},
      {"Room4Items_knife", {9}},
      {"Room4Items_barrelRope", {11}},
      {"Room4Items_windingKey", {12}},
      {"Room4Items_key", {13}},
  };
  // Steps that yield no item are known by the item they use up: gunFixed leaving is step 10, the
  // glass cap. The key counts twice, 13 when gained and 15 when spent.
  walkthrough.byRemoval = {
      {"Room4Items_glowStone", {7}},
      {"Room4Items_gunFixed", {10}},
      {"Room4Items_knife", {14}},
      {"Room4Items_key", {15}},
  };
  // clang-format on
  return walkthrough;
}

}  // namespace qg
