// The walkthrough's trigger tables: which steps of the current room a change marks
// done. Every key names its own room, so a key only occurs while that room is played.
#include "escapes/StepTables.h"

namespace qg {

// Steps are counted from 0 within a room, and the three tables share them out: in each listed room
// the numbers run without a gap, and each number stands under exactly one key in one table. Room 2
// takes 0, 1, 3, 4, 6, 7 and 8 from here, 9 from byRemoval, and 2 and 5 from byMessage. Inserting
// a step into a room's list therefore shifts every later number of that room in all three tables.
// A new step 4 in room 3 would move the clock message to 5, the gear's removal to 6, and the key's
// two entries to 7 and 8.
const StepTriggers& StepTables::byAdd() {
  // Built on the first call and kept until the program ends; the language runs this initialisation
  // once even if several threads arrive together. A key may stand only once, because the map keeps
  // a single entry per key and drops the others. An item that completes several steps therefore
  // lists them in one vector: Room2Items_arrow gives {3, 4}, and two separate lines for it would
  // lose one of the steps.
  static const StepTriggers table = {
      // room 2
      {"Room2Items_scope", {0}},
      {"Room2Items_pliers", {1}},
      {"Room2Items_arrow", {3, 4}},
      {"Room2Items_bow", {6}},
      {"Room2Items_bowAndArrow", {7, 8}},
      // room 3
      {"Room3Items_letterOpener", {0}},
      {"Room3Items_letter", {1}},
      {"Room3Items_letterOpened", {2}},
      {"Room3Items_gear", {3}},
      {"Room3Items_key", {6}},
      // room 4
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
      // room 5
      {"Room5Items_handle", {0}},
      {"Room5Items_candle", {2}},
      {"Room5Items_paper", {3}},
      {"Room5Items_pick", {5}},
      {"Room5Items_screwdriver", {6}},
      {"Room5Items_keyPart1", {8}},
      {"Room5Items_keyPart2", {9}},
      {"Room5Items_circle", {10}},
      {"Room5Items_key", {13}},
      // room 6
      {"Room6Items_tweezers", {0}},
      {"Room6Items_knife", {2}},
      {"Room6Items_fork", {3}},
      {"Room6Items_ladders", {4}},
      {"Room6Items_ribbon", {6}},
      {"Room6Items_corkscrew", {8}},
      {"Room6Items_nuts", {9}},
      {"Room6Items_glass", {12}},
      {"Room6Items_slingshot", {13}},
      {"Room6Items_slingshotLoaded", {14}},
      {"Room6Items_key", {17}},
      // room 7
      {"Room7Items_ladderPiece1", {0}},
      {"Room7Items_lantern", {1}},
      {"Room7Items_crowbar", {2}},
      {"Room7Items_ladderPiece2", {3}},
      {"Room7Items_scroll", {4}},
      {"Room7Items_dynamite", {5}},
      {"Room7Items_ladderPiece3", {8}},
      // room 8
      {"Room8Items_hammerHead", {0}},
      {"Room8Items_plank", {2}},
      {"Room8Items_hammerHilt", {4}},
      {"Room8Items_hammer", {5}},
      {"Room8Items_bread", {6}},
      {"Room8Items_bricks", {7}},
      {"Room8Items_scroll", {8}},
      {"Room8Items_key", {9}},
      // room 9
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
      // room 10
      {"Room10Items_needle", {0}},
      {"Room10Items_thread", {1}},
      {"Room10Items_twig", {2}},
      {"Room10Items_matchstick", {6}},
      {"Room10Items_matchstickBurned", {7}},
      // room 11
      {"Room11Items_coin", {0}},
      {"Room11Items_axe", {1}},
      {"Room11Items_hammer", {2}},
      {"Room11Items_lever", {3}},
      {"Room11Items_torch", {4}},
      {"Room11Items_torchFire", {9, 10}},
      {"Room11Items_minigamesloot", {12}},
      // room 12
      {"Room12Items_bowl", {0}},
      {"Room12Items_dirtyfeather", {2}},
      {"Room12Items_feather", {5}},
      {"Room12Items_sheet", {8}},
      {"Room12Items_key", {10}},
      {"Room12Items_matchbox", {11}},
      {"Room12Items_match", {13}},
      {"Room12Items_lightedMatch", {14}},
      // room 13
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
      // room 14
      {"Room14Items_arrow", {1}},
      {"Room14Items_sissors", {3}},
      {"Room14Items_planet1", {4}},
      {"Room14Items_bow", {8}},
      {"Room14Items_bowAndArrow", {9}},
      {"Room14Items_pincers", {12}},
      {"Room14Items_ruber", {13}},
      {"Room14Items_bushPot", {14}},
      // room 15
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
      // secret room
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
  // The reference stays valid after the call because the table is static. Callers should bind it
  // as a reference, since assigning it to a plain StepTriggers copies the whole map.
  return table;
}

// Kept apart from byAdd because the same item id often stands in both with different steps, and
// one map could not tell the two events apart. Room3Items_gear marks step 3 when it enters the
// inventory and step 5 when it leaves, with step 4 coming from a message in between. The pairing
// is not complete in either direction: Room2Items_bow has no entry here, so its leaving marks
// nothing, while Room11Items_crown is found only here, its earlier step 15 coming from the message
// Room11Main.crown.show.
const StepTriggers& StepTables::byRemoval() {
  // Has its own first-use initialisation, independent of the other two tables, so they can be
  // asked for in any order. Here too one event may finish two steps: Room10Items_twig leaving
  // marks both 4 and 5. Keys are compared as whole strings, case included, so Room1 can never
  // match an entry of Room10, and an id must be written here exactly as the trigger carries it.
  static const StepTriggers table = {
      // room 2
      {"Room2Items_bowAndArrow", {9}},
      // room 3
      {"Room3Items_gear", {5}},
      {"Room3Items_key", {7}},
      // room 4
      {"Room4Items_glowStone", {7}},
      {"Room4Items_gunFixed", {10}},
      {"Room4Items_knife", {14}},
      {"Room4Items_key", {15}},
      // room 5
      {"Room5Items_candle", {4}},
      {"Room5Items_screwdriver", {7}},
      {"Room5Items_circle", {11}},
      {"Room5Items_key", {14}},
      // room 6
      {"Room6Items_knife", {5}},
      {"Room6Items_corkscrew", {10}},
      {"Room6Items_slingshotLoaded", {15}},
      {"Room6Items_glass", {16}},
      {"Room6Items_ladders", {18}},
      {"Room6Items_key", {19}},
      // room 7
      {"Room7Items_dynamite", {6}},
      {"Room7Items_ladderPiece3", {9}},
      {"Room7Items_lantern", {10}},
      // room 8
      {"Room8Items_plank", {3}},
      {"Room8Items_bricks", {10}},
      {"Room8Items_key", {11}},
      // room 9
      {"Room9Items_logs", {6}},
      {"Room9Items_spark", {8}},
      {"Room9Items_blower", {9}},
      {"Room9Items_key", {13}},
      {"Room9Items_bowlMagicZoom", {19}},
      // room 10
      {"Room10Items_thread", {3}},
      {"Room10Items_twig", {4, 5}},
      {"Room10Items_matchstickBurned", {10}},
      {"Room10Items_needle", {11}},
      // room 11
      {"Room11Items_hammer", {5}},
      {"Room11Items_lever", {7}},
      {"Room11Items_torchFire", {11}},
      {"Room11Items_axe", {13}},
      {"Room11Items_minigamesloot", {14}},
      {"Room11Items_crown", {16}},
      // room 12
      {"Room12Items_bowl", {3}},
      {"Room12Items_dirtyfeather", {4}},
      {"Room12Items_feather", {7}},
      {"Room12Items_sheet", {9}},
      {"Room12Items_pieces", {12}},
      {"Room12Items_lightedMatch", {15}},
      // room 13
      {"Room13Items_meat", {3, 4}},
      {"Room13Items_brush", {6}},
      {"Room13Items_key", {12}},
      {"Room13Items_acid", {14}},
      {"Room13Items_saw", {15}},
      {"Room13Items_crowbar", {18}},
      {"Room13Items_components", {19}},
      // room 14
      {"Room14Items_scope", {5}},
      {"Room14Items_bowAndArrow", {10}},
      {"Room14Items_ruber", {15}},
      {"Room14Items_bushPot", {16}},
      {"Room14Items_pincers", {18}},
      // room 15
      {"Room15Items_hookStaff", {3}},
      {"Room15Items_greenKey", {5}},
      {"Room15Items_redKey", {7}},
      {"Room15Items_ringer", {9}},
      {"Room15Items_lock", {12}},
      {"Room15Items_blueKey", {15}},
      {"Room15Items_missingPiece", {19}},
      // secret room
      {"RoomSpecial1Items_stone", {2}},
      {"RoomSpecial1Items_shovel", {3}},
      {"RoomSpecial1Items_cogs", {15}},
      {"RoomSpecial1Items_lever", {18}},
      {"RoomSpecial1Items_sword", {21}},
      {"RoomSpecial1Items_key", {25}},
      {"RoomSpecial1Items_leatherCut", {29}},
  };
  // The table is const, so operator[] does not compile on it. Look keys up with find and treat
  // end() as a change that marks no step; at() would throw for those.
  return table;
}

// Covers the steps that no inventory change can signal. The diamonds are an example: none has an
// entry in byAdd or byRemoval, so their steps hang on the hide message of the picture. Room 4 has
// no entry here at all, since its steps 0 to 15 are all covered by items entering or leaving. When
// a step's trigger changes from an item to a message, move its number here and take it out of the
// other table, or two events will mark the same step.
const StepTriggers& StepTables::byMessage() {
  // Each key has three parts joined by dots: the area, the object in it, and show or hide. The
  // last part matters, as both directions may count: Room10Bottle.bottleTurned marks 12 on show
  // and 13 on hide. Numbers in object names do not follow step order, since in room 14 diamond2 is
  // step 0 and diamond1 is step 11. Nor are the vectors sorted: Room14End.ledderDown.show holds
  // {19, 17}, so the last element is not always the highest.
  static const StepTriggers table = {
      // room 2
      {"Room2Down.diamond.hide", {2}},
      {"Room2Main.bowDown.show", {5}},
      // room 3
      {"Room3Clock.faceOpen.show", {4}},
      // room 5
      {"Room5Door.diamond.hide", {1}},
      {"Room5Tomb.tombTopOpen.show", {12}},
      // room 6
      {"Room6TableLeft.diamond1.hide", {1}},
      {"Room6Fireplace.diamond2.hide", {7}},
      {"Room6TableRight.specialGlass.show", {11}},
      // room 7
      {"Room7Main.stones.show", {7}},
      {"Room7Main.exit.show", {11}},
      // room 8
      {"Room8LeftWall.diamond.hide", {1}},
      // room 9
      {"Room9Wood.diamond.hide", {0}},
      {"Room9BirdCage.rag.hide", {10}},
      {"Room9BirdCage.key.show", {11}},
      // room 10
      {"Room10Cards.cardsSolved.show", {8}},
      {"Room10Book.diamond.hide", {9}},
      {"Room10Bottle.bottleTurned.show", {12}},
      {"Room10Bottle.bottleTurned.hide", {13}},
      // room 11
      {"Room11Left.insertLever.show", {6}},
      {"Room11Main.hole.show", {8}},
      {"Room11Main.crown.show", {15}},
      // room 12
      {"Room12Bookshelf.diamond1.hide", {1}},
      {"Room12Angel.diamond2.hide", {6}},
      // room 13
      {"Room13MinigameBrick.hole.show", {7}},
      {"Room13Statue.diamond.hide", {10}},
      {"Room13Main.openDoor.show", {20}},
      // room 14
      {"Room14Right.diamond2.hide", {0}},
      {"Room14MinigameWall.scope.show", {2}},
      {"Room14MinigamePlanet.rotator1.show", {6}},
      {"Room14Main.bow.show", {7}},
      {"Room14Balcony.diamond1.hide", {11}},
      {"Room14End.ledderDown.show", {19, 17}},
      // room 15
      {"Room15RightArea.paper.show", {10}},
      {"Room15Chest.diamond.hide", {14}},
      {"Room15Crystal.solved.show", {20}},
      // secret room
      {"RoomSpecial1Main.doorOpen.show", {4}},
      {"RoomSpecial1SwordPuzzle.reset.hide", {20}},
  };
  // Nothing changes the table once it is built, so lookups from several threads need no lock.
  return table;
}

}  // namespace qg
