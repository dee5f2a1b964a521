// The walkthrough popups: the tip box reveals the first open step and no other, the
// answers viewer pages through the steps it was given.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "newCapability/TipBox.h"
#include "newCapability/ViewBox.h"

using namespace qg;

namespace {

class AnswerPopups : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    package = menuArt();
  }
  // Rooms count from 1 and answerAry() from 0, so stepText(2, 2) reads entry 1, step 2.
  static std::string stepText(int room, unsigned step) { return Game::answerAry()[size_t(room - 1)][step]; }
};

// Passing steps 0 and 1 leaves index 2 as the first open one. Picture names count steps from 1, so
// index 2 shows LV2_3. In the answer state -1 marks a done step and 1 a revealed one. The second
// box is made while the first is still open, and moves on to index 3 because the first reveal is
// already marked.
TEST_F(AnswerPopups, ATipRevealsTheFirstOpenStepPassingOverDoneAndRevealedOnes) {
  enterRoom(2);
  Game::passAnswer(0);
  Game::passAnswer(1);
  TipBox first(*this);
  EXPECT_TRUE(first.isOpen());
  EXPECT_EQ(first.revealed(), 2u);
  EXPECT_EQ(Game::getCurAnswerState()[2], 1);
  EXPECT_EQ(Game::getCurAnswerState()[0], -1) << "a done step stays done";
  EXPECT_EQ(first.box().tf->text(), stepText(2, 2));
  EXPECT_EQ(first.box()._box__PNG_icon->_itemName, "LV2_3");
  EXPECT_FALSE(first.box()._box_left->enabled());
  EXPECT_FALSE(first.box()._box_right->enabled());
  TipBox second(*this);
  EXPECT_EQ(second.revealed(), 3u);
  EXPECT_EQ(second.box()._box__PNG_icon->_itemName, "LV2_4");
  // The fixture's revealStep fills this list, so an entry shows that the box asked its host for
  // the reveal.
  EXPECT_EQ(revealed, (std::vector<unsigned>{2, 3})) << "through the shell, once each";
  clickAt(*second.box()._close_01_icon);
  EXPECT_FALSE(second.isOpen());
  EXPECT_EQ(Game::getCurAnswerState()[3], 1) << "closing does not undo the reveal";
}

TEST_F(AnswerPopups, WithNoStepOpenTheBoxStaysEmptyAndNothingIsMarked) {
  enterRoom(3);
  const size_t steps = Game::getCurAnswerState().size();
  // Odd steps are passed and even ones revealed, so both kinds of closed step are there to be
  // skipped.
  for (unsigned i = 0; i < steps; ++i) i % 2 ? Game::passAnswer(i) : Game::getAnswer(i);
  // A copy, not a reference, so a mark made by the tip box would show up in the comparison.
  const auto before = Game::getCurAnswerState();
  TipBox tip(*this);
  EXPECT_FALSE(tip.revealed());
  EXPECT_TRUE(revealed.empty());
  EXPECT_EQ(Game::getCurAnswerState(), before);
  EXPECT_EQ(tip.box().tf->text(), "");
  EXPECT_EQ(tip.box()._box__PNG->numChildren(), 0);
  enterRoom(1);  // the tutorial has no steps
  EXPECT_FALSE(TipBox(*this).revealed());
}

// The room's steps are all open on entry, so the tip takes index 0 and the picture name joins room
// 16 with step 1.
TEST_F(AnswerPopups, TheSecretRoomsPicturesCarryItsNumber) {
  enterRoom(16);
  TipBox tip(*this);
  ASSERT_EQ(tip.revealed(), 0u);
  EXPECT_EQ(tip.box()._box__PNG_icon->_itemName, "LV16_1");
}

// Pages count from 1 and the viewer opens on page 3 of 3. Right has nowhere to go, the first left
// gives page 2, and of the next two lefts only one moves. The picture comes from the record's
// number, so the second record, with number 5, shows LV5_5.
TEST_F(AnswerPopups, TheViewerStartsOnTheLastRecordAndItsButtonsStopAtEitherEnd) {
  enterRoom(5);
  ViewBox view(*this, {{"two", 2}, {"five", 5}, {"six", 6}});
  // Joins text and picture name, so one comparison catches a page where only one of them changed.
  auto shows = [&] { return view.box().tf->text() + " " + view.box()._box__PNG_icon->_itemName; };
  EXPECT_EQ(view.pageCount(), 3);
  EXPECT_EQ(shows(), "six LV5_6");
  clickAt(*view.box().right_area);
  EXPECT_EQ(shows(), "six LV5_6");
  clickAt(*view.box().left_area);
  EXPECT_EQ(shows(), "five LV5_5") << "the record's own step number, not its place";
  clickAt(*view.box().left_area);
  clickAt(*view.box().left_area);
  EXPECT_EQ(view.page(), 1);
  EXPECT_EQ(shows(), "two LV5_2");
  EXPECT_EQ(view.box()._box__PNG->numChildren(), 1);
  EXPECT_TRUE(view.box()._box_left->enabled()) << "both buttons stay at either end";

  ViewBox single(*this, {{"only", 4}});
  // With one record both directions are out of range, and the page stays 1.
  single.nextPage();
  single.previousPage();
  EXPECT_EQ(single.page(), 1);
  single.closePopup();
  single.nextPage();  // closed: nothing to show, nothing to break
}

}  // namespace
