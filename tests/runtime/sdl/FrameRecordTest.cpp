/*
 * Checks that a frame record tells a stage that looks the same as at the last frame from one that
 * has to be drawn again. Each call of changed() compares the stage, view and output size with the
 * record and leaves the record up to date, so a second call with nothing in between must answer
 * false. The fixture builds a small tree with a picture, a drawn shape and a text, so that each
 * kind of content can be altered by itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/Bitmap.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "runtime/sdl/FrameRecord.h"
#include "support/RuntimeTest.h"

using namespace rt;

namespace {
class FrameRecordTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    _stage = std::make_shared<Stage>(160, 120);
    _picture = DisplayObject::create<Bitmap>(std::make_shared<BitmapData>(8, 8, 0xFFFF0000));
    _shape = DisplayObject::create<Sprite>();
    _shape->graphics().beginFill(0x00FF00);
    _shape->graphics().drawRect(0, 0, 4, 4);
    _text = DisplayObject::create<TextField>();
    _text->setText("a line");
    _group = DisplayObject::create<Sprite>();
    _group->addChild(_picture);
    _group->addChild(_shape);
    _stage->addChild(_group);
    _stage->addChild(_text);
  }
  // The default view is the identity, and the output size is the stage's own, so only the stage
  // can differ between calls unless a test passes a view.
  bool changed(const Matrix& view = {}) { return _record.changed(*_stage, view, 160, 120); }

  sdl::FrameRecord _record;
  StagePtr _stage;
  BitmapPtr _picture;
  SpriteNodePtr _shape, _group;
  std::shared_ptr<TextField> _text;
};
}  // namespace

TEST_F(FrameRecordTest, AStillStageIsUnchangedAndEveryVisibleChangeIsSeen) {
  // The order matters, as all the changes are made to one stage in turn. "shown again" needs
  // "hidden" before it, and index 2 in "objects reordered" exists only because "object added" gave
  // the group a third child.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"moved", [&] { _picture->setX(3); }},
      {"scaled", [&] { _group->setScaleX(2); }},
      {"turned", [&] { _shape->setRotation(10); }},
      {"faded", [&] { _group->setAlpha(0.5); }},
      {"hidden", [&] { _shape->setVisible(false); }},
      {"shown again", [&] { _shape->setVisible(true); }},
      {"blended", [&] { _picture->setBlendMode(BlendMode::Add); }},
      {"tinted",
       [&] {
         _picture->setColorTransform(ColorTransform{0.5, 1, 1, 1, 0, 0, 0, 0});
       }},
      {"clipped",
       [&] {
         _group->setScrollRect(Rectangle{0, 0, 5, 5});
       }},
      {"pixels drawn", [&] { _picture->bitmapData()->fillRect(0, 0, 2, 2, 0xFF0000FF); }},
      {"another picture", [&] { _picture->setBitmapData(std::make_shared<BitmapData>(8, 8, 0xFFFF0000)); }},
      {"smoothed", [&] { _picture->setSmoothing(true); }},
      {"drawing changed", [&] { _shape->graphics().drawCircle(2, 2, 1); }},
      {"text changed", [&] { _text->setText("another line"); }},
      {"text bordered", [&] { _text->setBorder(true); }},
      {"object added", [&] { _group->addChild(DisplayObject::create<Sprite>()); }},
      {"objects reordered", [&] { _group->setChildIndex(_picture, 2); }},
      {"stage colour", [&] { _stage->setColor(0x102030); }},
  };
  EXPECT_TRUE(changed()) << "the first frame";
  EXPECT_FALSE(changed());
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    EXPECT_TRUE(changed());
    // Guards against a change that is reported but not recorded, which would have every later
    // frame drawn again.
    EXPECT_FALSE(changed()) << "nothing since";
  }
  EXPECT_TRUE(changed(Matrix{2, 0, 0, 2, 0, 0})) << "the window's view";
  _group->setX(0);  // set to what it was
  EXPECT_FALSE(changed(Matrix{2, 0, 0, 2, 0, 0}));
  // After forget() there is nothing to compare with, so the same stage and view count as changed,
  // as on the first frame.
  _record.forget();
  EXPECT_TRUE(changed(Matrix{2, 0, 0, 2, 0, 0}));
}

TEST_F(FrameRecordTest, WhatAHiddenSubtreeDoesIsNotAChange) {
  // Takes the first record. Without it the next call would answer true in any case, as a first
  // frame does.
  changed();
  _group->setVisible(false);
  EXPECT_TRUE(changed());
  // Both edits are below the hidden group and cannot be seen, so they must not cause a redraw.
  // Showing the group again does.
  _picture->setX(40);
  _shape->graphics().clear();
  EXPECT_FALSE(changed());
  _group->setVisible(true);
  EXPECT_TRUE(changed());
}
