// The item-name label: its three-piece background laid out around the text.
#include <gtest/gtest.h>

#include <memory>

#include "escapes/objects/TextBox.h"
#include "escapes/objects/TextBoxView.h"
#include "runtime/Sprite.h"
#include "support/RuntimeTest.h"

namespace {

using qg::TextBox;

class TextBoxTest : public RuntimeTest {};

// Every piece where the text puts it: end to end, the middle 2 wider than the text.
void expectLaidOut(const TextBox& box) {
  // Every position follows from the measured text width. With a first piece 10 wide and text 50
  // wide, the middle starts at 10 and is 52 wide, the third piece starts at 62 and the text at 11,
  // which leaves 1 on either side of it.
  const auto& view = *box.view();
  const double w = box.tf->width();
  EXPECT_EQ(view.background1->x(), 0);
  EXPECT_NEAR(view.background2->width(), w + 2, 1e-9);
  EXPECT_NEAR(view.background2->x(), view.background1->width(), 1e-9);
  EXPECT_NEAR(view.background3->x(), view.background2->x() + w + 2, 1e-9);
  EXPECT_NEAR(box.tf->x(), view.background2->x() + 1, 1e-9);
  EXPECT_EQ(box.tf->y(), 6);
  EXPECT_NEAR(box.labelWidth(), view.background1->width() + w + 2 + view.background3->width(), 1e-9);
  EXPECT_NEAR(box.width(), box.labelWidth(), 1e-9);
  // `source` marks the label's right edge, 20 below the top of the third piece, so it has to move
  // whenever the text changes.
  EXPECT_NEAR(box.source.x, view.background3->x() + view.background3->width(), 1e-9);
  EXPECT_NEAR(box.source.y, view.background3->y() + 20, 1e-9);
}

TEST_F(TextBoxTest, IsAViewAndAWhiteTextFieldThatTakeNoClicks) {
  TextBox box;
  EXPECT_EQ(box.name(), "TextBox");
  ASSERT_EQ(box.numChildren(), 2);
  // The view must be the first child, or the background would be drawn over the text.
  EXPECT_EQ(box.getChildAt(0), box.view());
  EXPECT_EQ(box.getChildAt(1), box.tf);
  EXPECT_EQ(box.view()->name(), "TextBoxView");
  // Both switches are needed: the first keeps the box itself from being a mouse target, the second
  // does so for everything inside it.
  EXPECT_FALSE(box.mouseEnabled());
  EXPECT_FALSE(box.mouseChildren());
  EXPECT_EQ(box.tf->autoSize(), rt::AutoSize::Left);
  EXPECT_EQ(box.tf->defaultTextFormat().size, 25);
  EXPECT_EQ(box.tf->defaultTextFormat().color, 0xFFFFFFu);
  EXPECT_FALSE(box.tf->selectable());
  const auto& objects = box.view()->allObjects();
  ASSERT_EQ(objects.size(), 3u);
  for (size_t i = 0; i < objects.size(); ++i) {
    EXPECT_EQ(objects[i]->index, static_cast<int>(i));
    EXPECT_TRUE(objects[i]->enabled());
    EXPECT_FALSE(objects[i]->mouseEnabled());
    EXPECT_GT(objects[i]->width(), 0) << "a piece must be drawn";
  }
  EXPECT_TRUE(box.view()->sharedSprites().empty());
}

TEST_F(TextBoxTest, TheEmptyTextGivesTheTwoEndsAroundAnEmptyMiddle) {
  TextBox box;
  EXPECT_EQ(box.str, "");
  // The expected layout is computed from the field's own width, so the check holds for whatever
  // width a field without text reports.
  expectLaidOut(box);
}

TEST_F(TextBoxTest, FollowsTheLastTextSet) {
  // This box never held the long text. Matching it afterwards shows that the shrunken box keeps no
  // width from its earlier content.
  TextBox shortOnly("钥匙");
  TextBox box("a much longer name than that");
  const double longWidth = box.labelWidth();
  expectLaidOut(box);
  // Going from long to short is the harder direction: the middle piece must shrink and the third
  // one must move back left.
  box.setText("钥匙");
  expectLaidOut(box);
  EXPECT_EQ(box.str, "钥匙");
  EXPECT_EQ(box.tf->text(), "钥匙");
  EXPECT_LT(box.labelWidth(), longWidth);
  EXPECT_NEAR(box.labelWidth(), shortOnly.labelWidth(), 1e-9);
  EXPECT_NEAR(box.view()->background3->x(), shortOnly.view()->background3->x(), 1e-9);
}

TEST_F(TextBoxTest, ClicksPassThroughToWhatLiesBeneath) {
  auto beneath = std::make_shared<rt::Sprite>();
  beneath->graphics().beginFill(0x00FF00);
  beneath->graphics().drawRect(0, 0, 400, 100);
  // Added first, so it lies under the box and covers the point tested. mouseUp() names the sprite
  // that was hit, and the box, though on top, must not be it.
  stage().addChild(beneath);
  auto box = std::make_shared<TextBox>("label");
  stage().addChild(box);
  EXPECT_EQ(stage().mouseUp(10, 10), beneath.get());
}

}  // namespace
