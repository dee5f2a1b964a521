#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "escapes/RoomScript.h"
#include "rooms/room12/DragPuzzle.h"
#include "rooms/room12/Room12Angel.h"
#include "rooms/room12/Room12Art.h"
#include "rooms/room12/Room12Bookshelf.h"
#include "rooms/room12/Room12CandlePuzzle.h"
#include "rooms/room12/Room12Chest.h"
#include "rooms/room12/Room12ItemNames.h"
#include "rooms/room12/Room12Items.h"
#include "rooms/room12/Room12Main.h"
#include "rooms/room12/Room12Piano.h"
#include "rooms/room12/Room12Steps.h"
#include "rooms/room12/Room12Water.h"
#include "rooms/room12/Room12Window.h"
#include "rooms/room12/SoundsRoom12.h"

namespace qg {

// The candle room: the feather washed in the basin buys the angel's sheet, the sheet
// the piano's tune and its key, the key the chest with the glass and the matchbox; the
// glass dragged into the window gives the match, and the lit match the candle ring
// that opens the way out.
class Room12 : public RoomScript<Room12> {
 public:
  using Scenes = SceneList<Room12Items, Room12Main, Room12Angel, Room12Bookshelf, Room12CandlePuzzle,
                           Room12Chest, Room12Piano, Room12Water, Room12Window>;
  using Sounds = SoundsRoom12;
  using Steps = Room12Steps;
  using Names = Room12ItemNames;
  using Art = Room12Art;

  Room12(IPackagePtr packageBacking, int seed);

 protected:
  // The window's pieces set in place are the room's own inputs.
  bool replayOwnInput(const std::vector<uint8_t>& payload) override;

 private:
  void actionDragPuzzle(const Sprites& piecesToDrag, const Sprites& placedPieces, Action onSolved,
                        const std::string& name = "Drag", Predicate predicate = nullptr);

  std::vector<std::shared_ptr<DragPuzzle>> _dragPuzzles;
};

}  // namespace qg
