/*
 * Declares 23 clickable pictures that share one 90 by 74 box at (5, 5), so they would cover one
 * another if shown together in this document. The walkthrough spells them as document name,
 * underscore and picture name, as in RoomSpecial1Items_shovel, while some sound keys end in the
 * bare name, such as moldBucket. Renaming a picture here means changing those strings too.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The secret room's items; the inventory shows them (never pushed as a scene).
class RoomSpecial1Items : public Document {
 public:
  explicit RoomSpecial1Items(IPackagePtr package = nullptr)
      : Document("RoomSpecial1Items", std::move(package)) {}

  SpritePtr shovel = picture("shovel").at(5, 5).size(90, 74).interactive();
  SpritePtr stone = picture("stone").at(5, 5).size(90, 74).interactive();
  SpritePtr leather = picture("leather").at(5, 5).size(90, 74).interactive();
  SpritePtr thread = picture("thread").at(5, 5).size(90, 74).interactive();
  SpritePtr note = picture("note").at(5, 5).size(90, 74).interactive();
  // The walkthrough ties no step to gaining the pin; it counts only once needleAndThread is made,
  // at step 30.
  SpritePtr pin = picture("pin").at(5, 5).size(90, 74).interactive();
  SpritePtr needleAndThread = picture("needleAndThread").at(5, 5).size(90, 74).interactive();
  SpritePtr key = picture("key").at(5, 5).size(90, 74).interactive();
  SpritePtr sword = picture("sword").at(5, 5).size(90, 74).interactive();
  SpritePtr kiteFrame = picture("kiteFrame").at(5, 5).size(90, 74).interactive();
  SpritePtr kiteFixed = picture("kiteFixed").at(5, 5).size(90, 74).interactive();
  SpritePtr leatherCut = picture("leatherCut").at(5, 5).size(90, 74).interactive();
  SpritePtr knife = picture("knife").at(5, 5).size(90, 74).interactive();
  SpritePtr bucket = picture("bucket").at(5, 5).size(90, 74).interactive();
  SpritePtr lever = picture("lever").at(5, 5).size(90, 74).interactive();
  SpritePtr cogs = picture("cogs").at(5, 5).size(90, 74).interactive();
  SpritePtr cog = picture("cog").at(5, 5).size(90, 74).interactive();
  SpritePtr clay = picture("clay").at(5, 5).size(90, 74).interactive();
  SpritePtr mold = picture("mold").at(5, 5).size(90, 74).interactive();
  // The casting chain runs mold, moldBucket, moldBucketLava, newCog and then cogs, steps 10 to 14
  // of the walkthrough.
  SpritePtr moldBucket = picture("moldBucket").at(5, 5).size(90, 74).interactive();
  SpritePtr moldBucketLava = picture("moldBucketLava").at(5, 5).size(90, 74).interactive();
  SpritePtr newCog = picture("newCog").at(5, 5).size(90, 74).interactive();
  SpritePtr chisel = picture("chisel").at(5, 5).size(90, 74).interactive();
};

}  // namespace qg
