/*
 * Builds the room's ordered step list and three tables that tie an event to step numbers: an item
 * gained, an item lost or a named message. The numbers are zero-based positions in the list, and
 * together the tables name 0 to 31 once each; 32, the flight, is in none of them. Adding or moving
 * a step therefore means renumbering the tables: a new line just before the bucket's would turn
 * its 5 into 6 and raise every later number by one.
 */
#include "rooms/special01/RoomSpecial1Steps.h"

namespace qg {

Walkthrough RoomSpecial1Steps::walkthrough() {
  // One row a step, one row a trigger.
  // clang-format off
  Walkthrough walkthrough;
  // The texts say canvas and glider where the keys below say leather and kite.
  walkthrough.steps = {
      "In the lava hall, take the shovel.",
      "At the wall side, click the stone twice; take it.",
      "Fill the lava with the stone.",
      "Dig at the dig spot with the shovel.",
      "Open the burned door's lock with 6, 2, 5, 6.",
      "In the hub hall, take the bucket.",
      "Turn the shield stones 3, 2, 1, 2, 3, 1 times; take the sword.",
      "In the lever lock, take the chisel.",
      "At the bridge gears, take the cog.",
      "Take the clay at the bridge gears.",
      "Press the cog into the clay for a mold.",
      "Put the mold into the bucket.",
      "Fill the bucket at the lava filler.",
      "Cast a new cog in the hub's pool.",
      "Join the cast cog and the chisel.",
      "Fit the cogs to the bridge gears.",
      "Cross the bridge; take the lever.",
      "Take the note in the treasure hall.",
      "Place the lever in the hub's lever lock.",
      "Enter the note's sequence; take the key.",
      "At the altar, press buttons 2 and 3.",
      "Put the sword in its place to drain the pool.",
      "In the drained pool, open the desk.",
      "Take the thread from the desk.",
      "Take the canvas in the drained pool.",
      "Solve the sealed door's tiles; open it with the key.",
      "In the last cave, take the knife.",
      "Take the glider frame in the last cave.",
      "Cut the canvas with the knife.",
      "Select the frame; lay the cut canvas on it.",
      "Thread the pin from the treasure hall.",
      "Sew the six tie spots with the needle and thread.",
      "Fly out of the last cave on the mended glider.",
  };
  // The thread carries two numbers because it lies in the desk's tray: having it proves that the
  // desk was opened, so 22 needs no row of its own.
  walkthrough.byAdd = {
      {"RoomSpecial1Items_shovel", {0}},
      {"RoomSpecial1Items_stone", {1}},
      {"RoomSpecial1Items_bucket", {5}},
      {"RoomSpecial1Items_sword", {6}},
      {"RoomSpecial1Items_chisel", {7}},
      {"RoomSpecial1Items_cog", {8}},
      {"RoomSpecial1Items_clay", {9}},
      {"RoomSpecial1Items_mold", {10}},
      {"RoomSpecial1Items_moldBucket", {11}},
      {"RoomSpecial1Items_moldBucketLava", {12}},
      {"RoomSpecial1Items_newCog", {13}},
      {"RoomSpecial1Items_cogs", {14}},
      {"RoomSpecial1Items_lever", {16}},
      {"RoomSpecial1Items_note", {17}},
      {"RoomSpecial1Items_key", {19}},
      {"RoomSpecial1Items_thread", {22, 23}},
      {"RoomSpecial1Items_leather", {24}},
      {"RoomSpecial1Items_knife", {26}},
      {"RoomSpecial1Items_kiteFrame", {27}},
      {"RoomSpecial1Items_leatherCut", {28}},
      {"RoomSpecial1Items_needleAndThread", {30}},
      {"RoomSpecial1Items_kiteFixed", {31}},
  };
  // An item may stand in both tables with different steps: the sword is 6 when gained and 21 when
  // it leaves, the cogs 14 and 15.
  walkthrough.byRemoval = {
      {"RoomSpecial1Items_stone", {2}},
      {"RoomSpecial1Items_shovel", {3}},
      {"RoomSpecial1Items_cogs", {15}},
      {"RoomSpecial1Items_lever", {18}},
      {"RoomSpecial1Items_sword", {21}},
      {"RoomSpecial1Items_key", {25}},
      {"RoomSpecial1Items_leatherCut", {29}},
  };
  // These two steps are told by a sprite instead of an item: the open door appearing, and the
  // altar's reset button going away.
  walkthrough.byMessage = {
      {"RoomSpecial1Main.doorOpen.show", {4}},
      {"RoomSpecial1SwordPuzzle.reset.hide", {20}},
  };
  // clang-format on
  return walkthrough;
}

}  // namespace qg
