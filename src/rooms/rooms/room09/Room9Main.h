/*
 * Places small pictures of the room's objects over the background, together with five pairs of a
 * hidden area and a dummy that serve as hot spots. Each picture lies inside one of these areas, so
 * a click near a changed object still belongs to its hot spot.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The main view: the bird cage up high over the pot, the wood pile on the left, the
// cabinet on the right wall with the book below it. The pictures follow the close-ups.
class Room9Main : public Document {
 public:
  explicit Room9Main(IPackagePtr package = nullptr) : Document("Room9Main", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // The shared rock, logs, appleBox, fire and cageDown have namesakes in Room9Wood or Room9Pot
  // that start with the same visibility; a change to one start state needs the same change there.
  SpritePtr rock = picture("rock").at(250, 475).size(90, 55).shared();
  SpritePtr openDrawer = picture("openDrawer").at(715, 390).size(190, 60).hidden().shared();
  SpritePtr logs = picture("logs").at(235, 420).size(120, 50).hidden().shared();
  SpritePtr rockTwo = picture("rockTwo").at(720, 300).size(80, 60).shared();
  SpritePtr bowl = picture("bowl").at(820, 300).size(80, 60).shared();
  SpritePtr appleBox = picture("appleBox").at(225, 330).size(140, 80).shared();
  SpritePtr openCabinet = picture("openCabinet").at(715, 190).size(190, 100).hidden().shared();
  SpritePtr cageDown = picture("cageDown").at(455, 262).size(130, 74).hidden().shared();
  SpritePtr fire =
      picture("fire").at(470, 470).size(100, 70).hidden().blend("add").alpha(0.909803921569).shared();
  SpritePtr rag = picture("rag").at(455, 172).size(130, 70).hidden().shared();
  // The area carries the rectangle and the dummy of the same stem carries the name. It covers y
  // 140 to 340, so both the rag and the lowered cage fall inside.
  HitArea birdCage_area = area("birdCage_area").at(430, 140).size(180, 200).hidden().interactive();
  SpritePtr birdCage = dummy("birdCage").interactive();
  HitArea pot_area = area("pot_area").at(420, 390).size(200, 170).hidden().interactive();
  SpritePtr pot = dummy("pot").interactive();
  HitArea cabinet_area = area("cabinet_area").at(700, 160).size(220, 300).hidden().interactive();
  SpritePtr cabinet = dummy("cabinet").interactive();
  HitArea wood_area = area("wood_area").at(210, 300).size(170, 240).hidden().interactive();
  SpritePtr wood = dummy("wood").interactive();
  HitArea book_area = area("book_area").at(700, 480).size(160, 70).hidden().interactive();
  SpritePtr book = dummy("book").interactive();
};

}  // namespace qg
