#pragma once
#include <memory>
#include <vector>

#include "escapes/RoomScript.h"
#include "rooms/room10/Room10Art.h"
#include "rooms/room10/Room10Book.h"
#include "rooms/room10/Room10Bottle.h"
#include "rooms/room10/Room10Cards.h"
#include "rooms/room10/Room10Corner.h"
#include "rooms/room10/Room10Exit.h"
#include "rooms/room10/Room10ItemNames.h"
#include "rooms/room10/Room10Items.h"
#include "rooms/room10/Room10Main.h"
#include "rooms/room10/Room10Matchsticks.h"
#include "rooms/room10/Room10Mousetrap.h"
#include "rooms/room10/Room10Steps.h"
#include "rooms/room10/Room10Table.h"
#include "rooms/room10/SoundsRoom10.h"

namespace qg {

// Played at the size of a mouse: the thread and the mousetrap lead up onto the table,
// where the matchbox, the cards and the book give the match and the clue that open
// the potion bottle; the fallen bottle leads to the door. Diamond DIAMOND_9 is in the book.
class Room10 : public RoomScript<Room10> {
 public:
  using Scenes = SceneList<Room10Items, Room10Main, Room10Book, Room10Bottle, Room10Cards, Room10Matchsticks,
                           Room10Mousetrap, Room10Table, Room10Corner, Room10Exit>;
  using Sounds = SoundsRoom10;
  using Steps = Room10Steps;
  using Names = Room10ItemNames;
  using Art = Room10Art;

  Room10(IPackagePtr packageBacking, int seed);

 private:
  // Button i shows needle i and hides the others; when the last presses, oldest first,
  // are the solution's needle indices, onComplete runs.
  void customActionNeedleSequence(const Sprites& buttons, const Sprites& needles,
                                  const SpritePtr& originalNeedle, std::vector<int> solution,
                                  Action onComplete);

  std::shared_ptr<Room10Items> items;
  std::shared_ptr<Room10Main> main;
  std::shared_ptr<Room10Book> book;
  std::shared_ptr<Room10Bottle> bottle;
  std::shared_ptr<Room10Cards> cards;
  std::shared_ptr<Room10Matchsticks> matchsticks;
  std::shared_ptr<Room10Mousetrap> mousetrap;
  std::shared_ptr<Room10Table> table;
  std::shared_ptr<Room10Corner> corner;
  std::shared_ptr<Room10Exit> exit;
};

}  // namespace qg
