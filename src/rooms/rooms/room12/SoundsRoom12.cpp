/*
 * Registers the room's sound ids, then ties them to event keys made of a scene or puzzle, a sprite
 * or action, and what happens to it. The keys are plain strings that repeat names from the scene
 * classes, so renaming a sprite there calls for the same change here.
 */
#include "rooms/room12/SoundsRoom12.h"

namespace qg {

SoundsRoom12::SoundsRoom12() {
  // Each id used in the definitions below also stands in this list; keep the two in step.
  for (const char* id : {"Room12_PianoKey4",        "Room12_StoneBlockMove", "Room12_PianoKey5",
                         "Room12_PutBowl",          "Room12_PianoKey8",      "Common_StoneDrawerOpen",
                         "Room12_PlaceSheet",       "Room12_CandleMatch",    "Room12_PianoKey1",
                         "Room12_PutGlass1",        "Room12_PutGlass2",      "Room12_PutGlass3",
                         "Room12_PianoKey2",        "Room12_PutGlassParts",  "Room12_PianoSolved",
                         "Common_StoneWalk",        "Room12_PianoKey3",      "Common_WoodChestUnlockOpen",
                         "Room12_WaterWashFeather", "Room12_PianoKey6",      "Room12_CandleExtinguish",
                         "Room12_PianoKey7",        "Room12_SheetDrop"})
    registerSound(id);

  // Shared by the placed and returned events, so one edit here changes the sounds of both.
  const std::vector<std::string> glass = {"Room12_PutGlass1", "Room12_PutGlass2", "Room12_PutGlass3"};
  defineSounds("Room12Piano.button4.used.$", {"Room12_PianoKey4"});
  defineSounds("Room12CandlePuzzle.exit.show", {"Room12_StoneBlockMove"});
  defineSounds("Room12Piano.button5.used.$", {"Room12_PianoKey5"});
  // Names the basin's own bowlPlaced; Room12Main has a sprite of the same name, which this key
  // does not mention.
  defineSounds("Room12Water.bowlPlaced.show", {"Room12_PutBowl"});
  defineSounds("Room12Piano.button8.used.$", {"Room12_PianoKey8"});
  defineSounds("Room12Window.secretOpen.show", {"Common_StoneDrawerOpen"});
  defineSounds("Room12Piano.sheetPlaced.show", {"Room12_PlaceSheet"});
  // State s2 gets the match sound and s1 the extinguishing sound, so swapping the two states would
  // swap what is heard.
  defineSounds("Room12CandlePuzzle.lock$_s2.show", {"Room12_CandleMatch"});
  defineSounds("Room12Piano.button1.used.$", {"Room12_PianoKey1"});
  defineSounds("WindowPuzzle.returned.piece$", glass);
  defineSounds("WindowPuzzle.placed.piece$", glass);
  defineSounds("Room12Piano.button2.used.$", {"Room12_PianoKey2"});
  defineSounds("Room12Window.placePieces.hide", {"Room12_PutGlassParts"});
  defineSounds("Room12Piano.pianoOpened.show", {"Room12_PianoSolved"});
  defineSounds("SceneStack.$.$", {"Common_StoneWalk"});
  defineSounds("Room12Piano.button3.used.$", {"Room12_PianoKey3"});
  defineSounds("Room12Chest.chestOpen.show", {"Common_WoodChestUnlockOpen"});
  defineSounds("Room12Water.featherWashed.show", {"Room12_WaterWashFeather"});
  defineSounds("Room12Piano.button6.used.$", {"Room12_PianoKey6"});
  defineSounds("Room12CandlePuzzle.lock$_s1.show", {"Room12_CandleExtinguish"});
  defineSounds("Room12Piano.button7.used.$", {"Room12_PianoKey7"});
  defineSounds("Room12Angel.sheet.show", {"Room12_SheetDrop"});
}

}  // namespace qg
