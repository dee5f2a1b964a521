// The popups' documents as built: objects, indexes, parents, start states, the click
// regions the buttons take, and the text fields' places among the objects.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "game/GameSkin.h"
#include "newCapability/BoxScree.h"
#include "newCapability/ExchangeScreen.h"
#include "newCapability/FreeTipScreen.h"
#include "newCapability/GameAdviceScreen.h"

using namespace qg;

namespace {

// Checks the documents without their popups, so the states seen here are those before any popup
// code changes them.
class PopupDocuments : public PopupFixture {
 protected:
  struct Object {
    std::string name;
    std::string parent;  // "" for the document
    bool shown;
  };
  // Compares the built objects with the list in building order. An object's index must be its
  // place in the list plus firstIndex, which is 1 for a document that counts from one.
  static void expectObjects(const Document& doc, const std::vector<Object>& expected, int firstIndex = 0) {
    SCOPED_TRACE(doc.name());
    // Stops here on a different count, as the loop reads both lists by the same position.
    ASSERT_EQ(doc.builtObjects().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      const auto& object = doc.builtObjects()[i];
      EXPECT_EQ(object->name(), expected[i].name);
      EXPECT_EQ(object->index, firstIndex + int(i)) << expected[i].name;
      const std::string parent = object->parent() == &doc ? "" : object->parent()->name();
      EXPECT_EQ(parent, expected[i].parent) << expected[i].name;
      // This is the object's own flag, not whether it can be seen: a child may be on inside a
      // parent that is off, as message_bg is in message.
      EXPECT_EQ(object->enabled(), expected[i].shown) << expected[i].name;
      EXPECT_FALSE(object->isCorrect);
    }
    EXPECT_TRUE(doc.sharedSprites().empty());
  }
  // The object the stage gives a click at the centre of the given object's region.
  rt::DisplayObject* hitAt(const rt::DisplayObject& region) {
    // Bounds are taken in stage coordinates, so scaled or mirrored parents are already accounted
    // for.
    auto r = region.getBounds(&stage());
    return stage().hitTest({r.x + r.width / 2, r.y + r.height / 2});
  }
};

// The regions are objects that are off themselves, yet a click at their centre must reach the
// button that contains them.
TEST_F(PopupDocuments, TheAnswerBoxBuildsItsButtonsWithTheirOwnClickRegionsAndTheLeftOneMirrored) {
  auto box = std::make_shared<BoxScree>(menuArt());
  expectObjects(*box, {{"_box_bg", "", true},
                       {"Raiders_01", "", true},
                       {"_close_01", "", true},
                       {"_close_01_icon", "_close_01", false},
                       {"_box_left", "", true},
                       {"_box_left_icon", "_box_left", true},
                       {"left_area", "_box_left", false},
                       {"_box_right", "", true},
                       {"_box_right_icon", "_box_right", true},
                       {"right_area", "_box_right", false},
                       {"_box__PNG", "", true}});
  // Both arrows use the picture Raiders_left, so only the sign of the scale makes them point
  // opposite ways.
  EXPECT_EQ(box->_box_left->scaleX(), -1);
  EXPECT_EQ(box->_box_right->scaleX(), 1);
  EXPECT_EQ(box->_box_left_icon->_itemName, "Raiders_left");
  EXPECT_EQ(box->_box_right_icon->_itemName, "Raiders_left");
  EXPECT_EQ(box->tf->text(), "");
  EXPECT_EQ(box->getChildAt(box->numChildren() - 1), box->tf) << "the text comes after the objects";
  stage().addChild(box);
  EXPECT_EQ(hitAt(*box->_close_01_icon), box->_close_01.get());
  EXPECT_EQ(hitAt(*box->left_area), box->_box_left.get());
  EXPECT_EQ(hitAt(*box->right_area), box->_box_right.get());
}

// Two calls in a row must leave one picture in the slot, the later one.
TEST_F(PopupDocuments, EachStepPictureReplacesTheLastInTheSlotWithTheNextIndex) {
  BoxScree box(menuArt());
  box.setBoxText("Take the scope.", "LV2_1");
  box.setBoxText("Take the pliers.", "LV2_2");
  EXPECT_EQ(box.tf->text(), "Take the pliers.");
  ASSERT_EQ(box._box__PNG->numChildren(), 1);
  EXPECT_EQ(box._box__PNG->getChildAt(0), box._box__PNG_icon);
  EXPECT_EQ(box._box__PNG_icon->_itemName, "LV2_2");
  EXPECT_EQ(box._box__PNG_icon->index, 12);
  EXPECT_FALSE(box._box__PNG_icon->mouseEnabled());
  EXPECT_EQ(box.object("_box__PNG_icon"), box._box__PNG_icon);
  // Still the eleven objects the document was built with: the step picture is found by name but is
  // not counted among them.
  EXPECT_EQ(box.allObjects().size(), 11u);
  // This name has no picture in the art. The old picture must go all the same, or the new text
  // would stand beside the picture of another step.
  box.setBoxText("A step without a picture.", "LV99_1");
  EXPECT_EQ(box._box__PNG->numChildren(), 1) << "a missing picture leaves an empty slot, not two";
}

// Both message panels start off, while their children are already on, so enabling the panel alone
// brings up the whole message.
TEST_F(PopupDocuments, TheVoucherScreenStacksItsEntryBetweenThePanelAndTheMessages) {
  auto screen = std::make_shared<ExchangeScreen>(menuArt());
  expectObjects(*screen, {{"background", "", true},
                          {"_Exchange1", "", true},
                          {"_Exchange5", "", true},
                          {"_Exchange5_bg", "_Exchange5", true},
                          {"_Exchange_close", "", true},
                          {"close_area", "_Exchange_close", false},
                          {"message", "", false},
                          {"message_bg", "message", true},
                          {"message1", "message", true},
                          {"message2", "message1", true},
                          {"finish", "", false},
                          {"finish_bg", "finish", true},
                          {"finish1", "finish", true},
                          {"finish2", "finish1", true}});
  // The text field sits directly above the close button and below the messages, so that a message,
  // once shown, covers the entry.
  EXPECT_EQ(screen->getChildIndex(screen->inputTxt.get()),
            screen->getChildIndex(screen->_Exchange_close.get()) + 1);
  EXPECT_LT(screen->getChildIndex(screen->inputTxt.get()), screen->getChildIndex(screen->message.get()));
  EXPECT_TRUE(screen->inputTxt->isInput());
  // Goes through the field's character filter. Of 15 characters the two capitals, the dash and the
  // two spaces fall away, which leaves exactly ten.
  screen->inputTxt->insertText("AB-c d7 x9y8z6w");
  EXPECT_EQ(screen->inputTxt->text(), "cd7x9y8z6w") << "lower-case letters and digits, ten at most";
  // As a child of the success panel, the number appears and disappears with it.
  EXPECT_EQ(screen->numTxt->parent(), screen->finish1.get());
  EXPECT_EQ(screen->message_bg->alpha(), 0);
  stage().addChild(screen);
  EXPECT_EQ(hitAt(*screen->close_area), screen->_Exchange_close.get());
  // The message has to be enabled first, as it starts off and would take no clicks. Its shade has
  // alpha 0 but must still catch a click in the corner at (5, 5), away from the panel.
  screen->message->changeEnabledState(true, false);
  EXPECT_EQ(stage().hitTest({5, 5}), screen->message.get()) << "the invisible shade takes the whole screen";
}

TEST_F(PopupDocuments, TheFreeTipPicturesStandUnderTheButtonsAtTheSkinsScaleCountingFromOne) {
  // The sizes and the button's place are set before the screen is built, which reads them as it is
  // made. A screen of 1920 by 1280 gives scale 2; the place 1380 is used as it is and not scaled
  // again.
  Configuration::screenWidth = 1920;
  Configuration::screenHeight = 1280;
  GameSkin::_game_font2_X = 1380;
  FreeTipScreen tip;
  // Neither picture is on yet, as it depends on the button which of them the popup shows.
  expectObjects(tip, {{"_game_font1", "", false}, {"_game_font2", "", false}}, 1);
  EXPECT_EQ(tip._game_font1->x(), 0);
  EXPECT_EQ(tip._game_font1->y(), 177);
  EXPECT_EQ(tip._game_font2->x(), 1380);
  EXPECT_EQ(tip._game_font2->y(), 177);
  EXPECT_EQ(tip._game_font1->scaleX(), 2);
  EXPECT_EQ(tip._game_font2->scaleY(), 2);
  // The fixture's TearDown resets the configuration but not this static, so the 0 set here is also
  // what later tests find.
  GameSkin::_game_font2_X = 0;
  Configuration::screenWidth = 960;
  Configuration::screenHeight = 640;
  EXPECT_EQ(FreeTipScreen()._game_font2->x(), 0) << "before any room placed its answers button";
}

TEST_F(PopupDocuments, TheAdviceDimsTheScreenUnderItsFirstPicture) {
  GameAdviceScreen advice;
  expectObjects(advice, {{"background", "", true}, {"gameAdvice", "", true}, {"gameCode", "", false}});
  EXPECT_DOUBLE_EQ(advice.background->alpha(), 0.7);
  // Both pictures share one place, so the change from the first to the second does not move
  // anything.
  EXPECT_EQ(advice.gameAdvice->x(), advice.gameCode->x());
  EXPECT_EQ(advice.gameAdvice->y(), advice.gameCode->y());
}

}  // namespace
