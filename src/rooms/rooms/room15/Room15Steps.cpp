/*
 * Builds the room's hint table: the step texts in playing order, and three maps that tie a step to
 * an item gained, an item removed or a message sent. The maps refer to steps by their position in
 * the list, counted from zero, and between them they name each position from 0 to 20 once.
 */
#include "rooms/room15/Room15Steps.h"

namespace qg {

Walkthrough Room15Steps::walkthrough() {
  // One row a step, one row a trigger.
  // clang-format off
  Walkthrough walkthrough;
  // Inserting or moving a row shifts the positions after it, so the numbers in all three maps must
  // follow.
  walkthrough.steps = {
      "At the chest, take the hook.",
      "At the pool, take the staff.",
      "Fix the hook to the staff.",
      "Pull the pool's cork with the hooked staff.",
      "Turn the pool's tiles upright; take the green gem.",
      "Place the green gem in its slot.",
      "In the right area, take the red gem.",
      "Place the red gem in its slot.",
      "In the left area, take the bell.",
      "Hang the bell in the right area.",
      "Ring the bell to shake its things loose.",
      "Take the paper that fell from the bell.",
      "Take the code device; fit it into the chest.",
      "Set the chest to 3, 8, 6, confirm; take the blue gem.",
      "Close it, set 1, 8, 4, confirm; take the diamond.",
      "Place the blue gem in its slot.",
      "In the crystal view, take the scroll.",
      "Take the torch from the crystal view.",
      "Melt the ice with the torch; take the piece.",
      "Put the missing piece into the panel.",
      "Swap the panel's tiles into place.",
  };
  // The same item can mark two steps: gaining the green key is step 4, and its removal below is
  // step 5.
  walkthrough.byAdd = {
      {"Room15Items_hook", {0}},
      {"Room15Items_staff", {1}},
      {"Room15Items_hookStaff", {2}},
      {"Room15Items_greenKey", {4}},
      {"Room15Items_redKey", {6}},
      {"Room15Items_ringer", {8}},
      {"Room15Items_worldList", {11}},
      {"Room15Items_blueKey", {13}},
      {"Room15Items_finalPuzzleHint", {16}},
      {"Room15Items_torch", {17}},
      {"Room15Items_missingPiece", {18}},
  };
  walkthrough.byRemoval = {
      {"Room15Items_hookStaff", {3}},
      {"Room15Items_greenKey", {5}},
      {"Room15Items_redKey", {7}},
      {"Room15Items_ringer", {9}},
      {"Room15Items_lock", {12}},
      {"Room15Items_blueKey", {15}},
      {"Room15Items_missingPiece", {19}},
  };
  // These steps change no item that could mark them, so a picture shown or hidden does: ringing
  // the bell is step 10, seen by the paper appearing.
  walkthrough.byMessage = {
      {"Room15RightArea.paper.show", {10}},
      {"Room15Chest.diamond.hide", {14}},
      {"Room15Crystal.solved.show", {20}},
  };
  // clang-format on
  return walkthrough;
}

}  // namespace qg
