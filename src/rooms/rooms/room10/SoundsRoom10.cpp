/*
 * Registers the room's sound ids, then ties message patterns to them. The patterns spell out
 * document and member names as text, so renaming a sprite without changing its pattern here
 * silences it with no compile error.
 */
#include "rooms/room10/SoundsRoom10.h"

namespace qg {

SoundsRoom10::SoundsRoom10() {
  for (const char* id :
       {"Room10_MouseToHuman", "Room10_MatchFire", "Room10_MatchboxOpen", "Room10_MatchboxRotate",
        "Room10_BottleBreak", "Room10_Needle", "Room10_SealBurned", "Room10_MouseWalk1", "Room10_MouseWalk2",
        "Room10_CardsFlip", "Room10_MouseTrapTrigger", "Room10_BottleRemove", "Room10_MouseTrapStretch",
        "Common_BookFlipPage", "Room10_CardFlip"})
    registerSound(id);

  // The exit view has its own sound and is absent from the footsteps list below, because there the
  // player is human-sized again.
  defineSounds("SceneStack.push.Room10Exit", {"Room10_MouseToHuman"});
  defineSounds("Room10Matchsticks.lightMatchstick.used.matchstick", {"Room10_MatchFire"});
  // The striking strip starts hidden, so its appearance stands for the box opening.
  defineSounds("Room10Matchsticks.lightMatchstick.show", {"Room10_MatchboxOpen"});
  defineSounds("Room10Matchsticks.puzzle_slice$.used.$", {"Room10_MatchboxRotate"});
  defineSounds("Room10Main.bottleDown.show", {"Room10_BottleBreak"});
  defineSounds("Room10Bottle.needle$.show", {"Room10_Needle"});
  defineSounds("Room10Bottle.sealBurned.show", {"Room10_SealBurned"});
  defineSounds(
      "SceneStack.$.{Room10Main|Room10Book|Room10Bottle|Room10Cards|Room10Matchsticks|Room10Mousetrap|"
      "Room10Table|Room10Corner}",
      {"Room10_MouseWalk1", "Room10_MouseWalk2"});
  defineSounds("Room10Cards.cardsSolved.show", {"Room10_CardsFlip"});
  defineSounds("Room10Bottle.needleInserted.show", {"Room10_Needle"});
  defineSounds("Room10Mousetrap.threadsSolved.show", {"Room10_MouseTrapTrigger"});
  defineSounds("Room10Bottle.solved.show", {"Room10_BottleRemove"});
  defineSounds("Room10Mousetrap.threadsPlaced.show", {"Room10_MouseTrapStretch"});
  defineSounds("Room10Book.page$.show", {"Common_BookFlipPage"});
  // Room10_CardFlip belongs to single moves in the memory game; Room10_CardsFlip, with an s,
  // belongs to the solved strip.
  defineSounds("Memory.{next|previous}", {"Room10_CardFlip"});
}

}  // namespace qg
