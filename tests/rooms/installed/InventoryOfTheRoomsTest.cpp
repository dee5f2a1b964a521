// The inventory with the game's rooms installed: the steps its adds and removals mark
// and the names its box shows are the rooms' own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "escapes/Game.h"
#include "escapes/Inventory.h"
#include "escapes/InventoryFixture.h"
#include "escapes/RoomRegistry.h"
#include "escapes/StepMarks.h"
#include "escapes/objects/TextBox.h"

namespace {

using qg::Inventory;
using qg::SpritePtr;
using qg::test::InventoryTest;
using qg::test::Room4Items;

// The arrow marks two steps with one add, 3 and 4. The bow is added first so that there is one to
// remove; its removal marks step 9, and step 10 stays 0 to show that marking stops there.
TEST_F(InventoryTest, AddsAndRemovalsMarkTheCurrentRoomsSteps) {
  qg::Game::currentRoom = 2;
  qg::Game::setCurAnsState();
  inventory->addItem(item("arrow"), false);
  EXPECT_EQ(qg::Game::getCurAnswerState()[3], -1);
  EXPECT_EQ(qg::Game::getCurAnswerState()[4], -1);
  inventory->addItem(item("bowAndArrow"), false);
  inventory->removeItem(item("bowAndArrow"));
  EXPECT_EQ(qg::Game::getCurAnswerState()[9], -1);
  EXPECT_EQ(qg::Game::getCurAnswerState()[10], 0);
}

TEST_F(InventoryTest, ItMarksTheStepsItWasBuiltWithNotTheGames) {
  qg::Game::currentRoom = 2;
  qg::Game::setCurAnsState();
  qg::Walkthrough walkthrough;
  walkthrough.steps = {"Take the arrow.", "Leave."};
  // The same item marks steps 3 and 4 in the game's room 2 but step 1 here, so the two sets of
  // marks cannot be mistaken for each other.
  walkthrough.byAdd = {{"Room2Items_arrow", {1}}};
  qg::StepMarks own;
  own.useRooms(std::make_shared<const qg::RoomRegistry>(
      std::vector<qg::RoomRegistration>{{2, "corvelstudio.game::Room2", nullptr, walkthrough, {}}}));
  // The rooms must be in place before the reset, which takes the two steps of room 2 from them.
  own.reset(2);
  Inventory built(own);
  built.addItem(item("arrow"), false);
  EXPECT_EQ(own.states(), (std::vector<int>{0, -1}));
  EXPECT_EQ(qg::Game::getCurAnswerState(), std::vector<int>(11, 0)) << "the game's steps are not its own";
}

TEST_F(InventoryTest, TheNameBoxShowsTheNameBesideEverySlotAndTheHighlightStopsAtSix) {
  Room4Items more;
  const std::vector<SpritePtr> all = {more.gun,     more.rope,   more.glowStone, more.musket,
                                      more.trigger, more.barrel, more.book,      more.knife};
  // The first gap is 63 and the later ones 83: 165, 228, 311 and so on up to 726 for the eighth
  // slot.
  const double boxY[] = {165, 228, 311, 394, 477, 560, 643, 726};
  for (const auto& it : all) inventory->addItem(it, false);
  const auto& box = *inventory->textBox();
  for (size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE("slot " + std::to_string(i));
    clickItem(all[i]);
    EXPECT_TRUE(box.visible());
    EXPECT_EQ(box.str, Inventory::itemsInfo().at(all[i]->_itemName));
    EXPECT_EQ(box.y(), boxY[i]);
    EXPECT_NEAR(box.x(), -box.labelWidth(), 1e-9) << "the box ends at the strip's left edge";
    // For the seventh and eighth items i is 6 or 7, so no slot matches and all six highlights must
    // be off.
    for (size_t slot = 0; slot < 6; ++slot) EXPECT_EQ(lit(slot), slot == i);
  }
  // The knife is already selected from the last pass of the loop, so this second click hides the
  // box, while its text stays as it was.
  clickItem(all.back());
  EXPECT_FALSE(box.visible());
  EXPECT_EQ(box.str, "小刀") << "Room4Items_knife";
}

TEST_F(InventoryTest, TheNameTableCoversEveryItemOfTheSixteenSheets) {
  const auto& names = Inventory::itemsInfo();
  EXPECT_EQ(names.size(), 153u);
  EXPECT_EQ(names.at("Room2Items_scope"), "望远镜");
  // The same object name has different texts in rooms 2 and 14, so names must be looked up by the
  // full id, including its sheet.
  EXPECT_EQ(names.at("Room14Items_scope"), "镜片");
  EXPECT_EQ(names.at("RoomSpecial1Items_needleAndThread"), "针线");
  EXPECT_EQ(names.count("Room10Items_background"), 0u);
  for (const auto& [id, text] : names) EXPECT_FALSE(text.empty()) << id;
}

}  // namespace
