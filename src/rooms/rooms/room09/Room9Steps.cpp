/*
 * Builds the room's hint list and three tables that tie game events to it. A row maps an item id
 * or a message to zero-based positions in the step list, so the order of the texts and the numbers
 * must stay in agreement.
 */
#include "rooms/room09/Room9Steps.h"

namespace qg {

Walkthrough Room9Steps::walkthrough() {
  // One row a step, one row a trigger.
  // clang-format off
  Walkthrough walkthrough;
  // There are 21 texts, numbered 0 to 20. Inserting one shifts every later number in the tables
  // below.
  walkthrough.steps = {
      "In the wood pile, take the diamond.",
      "Move the apple box in the wood pile; take the logs.",
      "Take the flint from the wood pile.",
      "In the cabinet, take the bowl.",
      "Take the second flint from the cabinet.",
      "Open the cabinet drawer; take the blower.",
      "Put the logs under the pot.",
      "Strike the two flints together for a spark.",
      "Light the logs with the spark.",
      "Fan the fire with the blower; the cage comes down.",
      "Pull the rag off the bird cage.",
      "Set the cage lock to 1, 4, 3, 5.",
      "Take the key from the open cage.",
      "Unlock the cabinet door with the key.",
      "Take the rat tail behind the cabinet door.",
      "Set the pipes right; take the full glass.",
      "Put the cage's feather into the bowl.",
      "Add the rat tail to the bowl.",
      "Pour the full glass into the bowl.",
      "Select the magic potion.",
      "Drink it, then crawl through the hole.",
  };
  // Gaining an item completes its step. The logs appear twice: adding them is step 1, removing
  // them under the pot is step 6.
  walkthrough.byAdd = {
      {"Room9Items_logs", {1}},
      {"Room9Items_rock", {2}},
      {"Room9Items_bowl", {3}},
      {"Room9Items_rockTwo", {4}},
      {"Room9Items_blower", {5}},
      {"Room9Items_spark", {7}},
      {"Room9Items_key", {12}},
      {"Room9Items_ratTail", {14}},
      {"Room9Items_fullGlass", {15}},
      {"Room9Items_bowlFeather", {16}},
      {"Room9Items_bowlRatFeather", {17}},
      {"Room9Items_bowlMagicZoom", {18}},
  };
  walkthrough.byRemoval = {
      {"Room9Items_logs", {6}},
      {"Room9Items_spark", {8}},
      {"Room9Items_blower", {9}},
      {"Room9Items_key", {13}},
      {"Room9Items_bowlMagicZoom", {19}},
  };
  // These steps neither add nor remove an item in the tables above, so a sprite's hide or show
  // message stands for them.
  walkthrough.byMessage = {
      {"Room9Wood.diamond.hide", {0}},
      {"Room9BirdCage.rag.hide", {10}},
      {"Room9BirdCage.key.show", {11}},
  };
  // clang-format on
  return walkthrough;
}

}  // namespace qg
