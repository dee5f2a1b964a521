// ExporterSupportSound::match over a catalogue of 60 patterns drawn from the room
// catalogues; one iteration is one message, so the time per iteration is the cost
// of matching one gameplay message.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "export/ExporterSupportSound.h"
#include "runtime/Log.h"

namespace {

// The patterns are defined in the constructor, so one catalogue object carries the whole table and
// whoever creates it before a timed loop keeps that cost out of the figure.
class BenchCatalogue : public qg::ExporterSupportSound {
 public:
  BenchCatalogue() {
    // Pairs of pattern and sound id. The table mixes plain names with the forms $, {a|b} and
    // !name, so that the figure covers them all; dropping one form would change what is measured.
    // Ids may repeat: Common_WoodChestOpen stands beside four different patterns. A vector keeps
    // the pairs in the order written here, which is also the order they are defined in.
    const std::vector<std::pair<std::string, std::string>> patterns = {
        // common
        {"Inventory.deselect.$", "Common_ItemSelect"},
        {"$.{diamond|ruby}.hide", "Common_DiamondPickup"},
        {"$.diamond1.hide", "Common_DiamondPickup"},
        {"$.diamond2.hide", "Common_DiamondPickup"},
        {"Inventory.swap.$.$", "Common_ItemSelect"},
        {"Inventory.add.$", "Common_PickUpItem"},
        {"room.exit.roomFinished", "Common_LevelComplete"},
        {"Inventory.select.$", "Common_ItemSelect"},
        // room 1
        {"Room1Chest.chestOpen.show", "Common_WoodChestOpen"},
        {"Combination.next", "Common_WoodBoxClick"},
        {"Room1House.windowOpen.show", "Room1_WindowOpen"},
        {"Room1Horse.horseDown.show", "Room1_WaterHorse"},
        {"Room1Well.well.hide", "Room1_WaterGrab"},
        {"actor.show", "Room1_ActorDialogClick"},
        {"Room1Horse.saddle.show", "Room1_PutSaddle"},
        {"actor.used.$", "Room1_ActorDialogClick"},
        // room 3
        {"Room3Clock.faceOpen.show", "Room3_WoodClockOpen"},
        {"SceneStack.push.Room3LetterZoom", "Common_Paper"},
        {"SceneStack.$.{Room3Main|Room3Clock|Room3Table|Room3Chest}", "Common_WoodWalk"},
        {"SceneStack.$.Room3Upstairs", "Room3_StoneWoodWalk"},
        {"Room3Table.stuffMoved.show", "Room3_MoveJar"},
        {"Room3Upstairs.doorOpen.show", "Common_WoodDoorUnlockOpen"},
        {"Room3Clock.gearPlaced.show", "Room3_WoodClockFix"},
        {"Room3Chest.chestOpen.show", "Common_WoodChestOpen"},
        {"Room3Upstairs.closedDoor.used.!key", "Common_DoorLocked"},
        {"Room3Clock.circle$.used.$", "Room3_WoodClockClick"},
        // room 4
        {"Room4Bookcase.glowStone.show", "Room4_PutGlowStone"},
        {"Room4Fireplace.stairs.show", "Room4_SecretStairsOpen"},
        {"Room4Mantle.inserted{2|3}.show", "Room4_KeyRotate"},
        {"Room4Book.openBook.show", "Room4_BookOpen"},
        {"Room4Mantle.inserted1.show", "Room4_KeyInsert"},
        {"Room4Book.buckle$.hide", "Room4_BookBuckle"},
        {"Room4Fireplace.brick.hide", "Room4_BrickRemove"},
        {"Room4BookcaseBack.cap.hide", "Room4_PistolShot"},
        {"Room4Mantle.boxOpen.show", "Common_WoodChestOpen"},
        {"SceneStack.push.{Room4Musket|Room4Book}", "Common_GenericItemZoom"},
        {"SceneStack.$.{Room4Main|Room4Bookcase|Room4BookcaseBack|Room4Chair|Room4Fireplace|Room4Mantle}",
         "Common_WoodWalk"},
        // room 5
        {"SceneStack.push.Room5Paper", "Common_Paper"},
        {"Room5Statue.skeleton.hide", "Room5_SkullMove"},
        {"Room5Statue.coverOpen.show", "Room5_ChestOpenSword"},
        {"Room5TombOpen.button$.used.$", "Common_StoneRotate"},
        {"Room5Door.openDoor.show", "Common_StoneDoorOpen"},
        {"Room5Paper.keyMapLit.show", "Room5_CandleMatch"},
        {"Room5Tomb.tombTopOpen.show", "Room5_StoneBlockMove"},
        {"Room5TombOpen.circle.show", "Common_SmallStoneInsert"},
        {"SceneStack.$.{Room5Main|Room5Door|Room5Statue|Room5StatueBase|Room5Tomb|Room5TombOpen}",
         "Common_StoneWalk"},
        {"Room5StatueBase.swap.{red|green|blue}Shield{1|2|3}.{red|green|blue}Shield{1|2|3}",
         "Common_MetalClick"},
        {"Room5StatueBase.boxDoorOpen.show", "Common_StoneDrawerOpen"},
        // further puzzle patterns
        {"WindowPuzzle.placed.$", "Room12_PiecePlaced"},
        {"WindowPuzzle.returned.$", "Room12_PieceReturned"},
        {"Room6Safe.lock$_s1.show", "Room6_DialClick"},
        {"Room7Organ.key$.used.$", "Room7_OrganKey"},
        {"Room8Gate.chain.hide", "Room8_ChainBreak"},
        {"Room9Well.rope.show", "Room9_RopeDown"},
        {"Room10Lab.flask{1|2|3|4}.show", "Room10_Bubble"},
        {"Room11Ship.sail.show", "Room11_SailUp"},
        {"Room13Crypt.lever$.used.!emptyHanded", "Room13_LeverStuck"},
        {"Room14Tower.bell.used.$", "Room14_Bell"},
        {"Room15Chest.lid.show", "Common_WoodChestOpen"},
        {"Series.$.complete", "Common_Click"},
    };
    // Each id goes in as a list of one, because defineSounds takes a list of sounds for a pattern.
    for (const auto& [pattern, id] : patterns) defineSounds(pattern, {id});
  }
};

// The messages are chosen to meet different parts of the table: room.exit.roomFinished appears
// there word for word, Room3Clock.circle4.used.emptyHanded has its counterpart in a pattern with
// two $ signs, and Room3Upstairs.closedDoor.used.key faces one that ends in !key. Room2Window has
// no pattern of its own. Adding or removing a message shifts this mix and with it the average.
const std::vector<std::string>& messages() {
  // Built on the first call and kept until the program ends, so the reference returned stays valid
  // for the caller.
  static const std::vector<std::string> list = {
      "Room3Clock.circle4.used.emptyHanded",
      "Inventory.add.candle",
      "SceneStack.pop.Room5TombOpen",
      "Room5StatueBase.swap.blueShield3.redShield1",
      "Room4Book.buckle2.hide",
      "Room3Upstairs.closedDoor.used.key",
      "Room2Window.spyglass.used.emptyHanded",
      "room.exit.roomFinished",
      "Inventory.select.gear",
      "Room15Chest.lid.show",
  };
  return list;
}

// The catalogue and the message list are both made before the loop, so the loop times matching and
// the step to the next message, not the setting up.
void BM_SoundMatch(benchmark::State& state) {
  rt::Log::setQuiet(true);
  const BenchCatalogue catalogue;
  const auto& list = messages();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(catalogue.match(list[i]));
    // Steps through the list in a circle: with ten messages, i = 9 becomes 10, equals the size and
    // returns to 0. The comparison spares the timed loop a division. The list must not be empty,
    // since list[i] is read before this check.
    if (++i == list.size()) i = 0;
  }
  // One pass matches one message, so the iteration count is also the item count.
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("ns per message");
}
// No unit is set, so the library reports nanoseconds, which the label above relies on.
BENCHMARK(BM_SoundMatch);

}  // namespace
