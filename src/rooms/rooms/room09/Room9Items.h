/*
 * Declares one picture per inventory state, each 90 by 74 at the same 5, 5 offset, so one state
 * can replace another without a visible shift. The sprite names, joined to the document name, give
 * ids such as Room9Items_rock, which the name table and the walkthrough use as keys.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The items of room 9; the inventory shows them (never pushed as a scene).
class Room9Items : public Document {
 public:
  explicit Room9Items(IPackagePtr package = nullptr) : Document("Room9Items", std::move(package)) {}

  SpritePtr rock = picture("rock").at(5, 5).size(90, 74).interactive();
  SpritePtr rockTwo = picture("rockTwo").at(5, 5).size(90, 74).interactive();
  SpritePtr spark = picture("spark").at(5, 5).size(90, 74).interactive();
  SpritePtr fullGlass = picture("fullGlass").at(5, 5).size(90, 74).alpha(0.760784313725).interactive();
  SpritePtr ratTail = picture("ratTail").at(5, 5).size(90, 74).interactive();
  SpritePtr logs = picture("logs").at(5, 5).size(90, 74).interactive();
  SpritePtr blower = picture("blower").at(5, 5).size(90, 74).alpha(0.901960784314).interactive();
  SpritePtr feather = picture("feather").at(5, 5).size(90, 74).interactive();
  // The bowl's stages are separate sprites; the walkthrough adds them in the order bowl,
  // bowlFeather, bowlRatFeather, bowlMagicZoom.
  SpritePtr bowl = picture("bowl").at(5, 5).size(90, 74).interactive();
  SpritePtr bowlFeather = picture("bowlFeather").at(5, 5).size(90, 74).interactive();
  SpritePtr bowlRatFeather = picture("bowlRatFeather").at(5, 5).size(90, 74).interactive();
  SpritePtr bowlMagicZoom = picture("bowlMagicZoom").at(5, 5).size(90, 74).interactive();
  SpritePtr key = picture("key").at(5, 5).size(90, 74).interactive();
};

}  // namespace qg
