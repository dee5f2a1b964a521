// The popup base: its view shows in the shell's layer, bound buttons call their
// handlers through a real click, and closing takes it away once.
#include <gtest/gtest.h>

#include "newCapability/PopupController.h"
#include "runtime/Sprite.h"
#include "support/RuntimeTest.h"

using namespace qg;

namespace {

class TestPopupView : public Document {
 public:
  TestPopupView() : Document("TestPopupView", nullptr) {}
  // The areas span x 10 to 60 and 100 to 150, both y 10 to 50, so the test clicks their centres at
  // (35, 30) and (125, 30).
  SpritePtr closeButton = area("closeButton").at(10, 10).size(50, 40).interactive();
  SpritePtr okButton = area("okButton").at(100, 10).size(50, 40).interactive();
};

class TestPopup : public PopupController {
 public:
  // The view is set before show(), since it is the view that goes on the layer.
  explicit TestPopup(const std::shared_ptr<rt::Sprite>& layer) : PopupController(layer) {
    _view = std::make_shared<TestPopupView>();
    show();
  }
  // The cast holds because the constructor sets this view type. After closing, _view is null and
  // this must not be called.
  TestPopupView& view() { return static_cast<TestPopupView&>(*_view); }
};

class PopupControllerTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    stage().addChild(layer);
  }
  void clickAt(double x, double y) {
    stage().mouseDown(x, y);
    stage().mouseUp(x, y);
  }
  std::shared_ptr<rt::Sprite> layer = std::make_shared<rt::Sprite>();
};

// Closing is started from inside the close button's own click handler, so the view has to
// withstand being taken away while its event is still being handled.
TEST_F(PopupControllerTest, BoundButtonsCallTheirHandlersAndClosingTakesTheViewAwayOnce) {
  TestPopup popup(layer);
  ASSERT_TRUE(popup.isOpen());
  EXPECT_EQ(layer->numChildren(), 1);
  int ok = 0;
  double clickedX = 0;
  popup.bindButton(popup.view().okButton, [&] { ++ok; });
  // A second handler on the same button, this time one that takes the event. One click must run
  // both.
  popup.bindButton(popup.view().okButton,
                   [&](rt::Event& e) { clickedX = static_cast<rt::MouseEvent&>(e).stageX; });
  popup.bindButton(popup.view().closeButton, [&popup] { popup.closePopup(); });
  clickAt(125, 30);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(clickedX, 125);
  clickAt(35, 30);
  EXPECT_FALSE(popup.isOpen());
  EXPECT_FALSE(popup._view);
  EXPECT_EQ(layer->numChildren(), 0);
  popup.closePopup();  // again: nothing
  // Clicks where the button was: the count stays 1 because nothing is left there to hit.
  clickAt(125, 30);
  EXPECT_EQ(ok, 1) << "gone with its view";
}

}  // namespace
