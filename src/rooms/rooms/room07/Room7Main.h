/*
 * Lays out the hub view, with hotspots for the close-ups and hidden pictures that record what has
 * been done there. Progress shows as sprites appearing, and those appearances are also signals:
 * SoundsRoom7 and Room7Steps listen for messages such as Room7Main.stones.show, so sprite names
 * here are part of their contract.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The main view: the torch, the box, the broken ladders, the bomb place and the
// detonator's hotspot; the blast's stones and the crane's hole come later, with the exit
// behind them.
class Room7Main : public Document {
 public:
  explicit Room7Main(IPackagePtr package = nullptr) : Document("Room7Main", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // Four sprites here are shared(): boxOpened, crowbar, lanternPlaced and ladders. Each has a
  // shared() namesake in the box, ladders or crane view, so rename them in pairs.
  SpritePtr boxOpened = picture("boxOpened").at(250, 420).size(170, 120).hidden().shared();
  SpritePtr bombPlaced = picture("bombPlaced").at(600, 280).size(110, 110).hidden();
  SpritePtr crowbar = picture("crowbar").at(740, 450).size(160, 40).shared();
  SpritePtr lanternPlaced = picture("lanternPlaced").at(740, 170).size(70, 70).hidden().shared();
  SpritePtr ladders = picture("ladders").at(820, 180).size(90, 230).hidden().shared();
  // The hole, the stones and exit_area use one rectangle, 470 to 690 by 170 to 470, so each state
  // of the way out covers the same spot.
  SpritePtr hole = picture("hole").at(470, 170).size(220, 300).hidden();
  SpritePtr stones = picture("stones").at(470, 170).size(220, 300).hidden();
  HitArea torch_area = area("torch_area").at(170, 170).size(140, 180).hidden().interactive();
  SpritePtr torch = dummy("torch").interactive();
  HitArea exit_area = area("exit_area").at(470, 170).size(220, 300).hidden().interactive();
  // Its area takes in all of puzzleZoom_area and ladderBar3_area, and exit starts hidden;
  // Room7Steps counts its appearing as the crane step done.
  SpritePtr exit = dummy("exit").hidden().interactive();
  HitArea box_area = area("box_area").at(250, 420).size(170, 120).hidden().interactive();
  SpritePtr box = dummy("box").interactive();
  HitArea puzzleZoom_area = area("puzzleZoom_area").at(500, 200).size(120, 100).hidden().interactive();
  SpritePtr puzzleZoom = dummy("puzzleZoom").interactive();
  HitArea PlaceBomb_area = area("PlaceBomb_area").at(600, 280).size(110, 110).hidden().interactive();
  SpritePtr PlaceBomb = dummy("PlaceBomb").interactive();
  SpritePtr ladderBar3 = picture("ladderBar3").at(480, 400).size(150, 50).hidden().interactive();
  HitArea ladderBar3_area = area("ladderBar3_area").at(470, 390).size(170, 70).hidden().interactive();
  HitArea laddersArea_area = area("laddersArea_area").at(730, 160).size(200, 270).hidden().interactive();
  SpritePtr laddersArea = dummy("laddersArea").interactive();

  Sprites ladderBarCollection = collection("ladderBarCollection");
};

}  // namespace qg
