/*
 * Builds a small scene on the given stage: a clickable box, a caption and a rotated picture. A
 * press on the box sets the clicked flag, repaints the box and logs the rounded stage position.
 */
#include "runtime/sdl/TestStage.h"

#include <cmath>

#include "runtime/Bitmap.h"
#include "runtime/Log.h"
#include "runtime/PixelPainter.h"
#include "runtime/TextField.h"

namespace rt::sdl {

TestStage::TestStage(Stage& stage) {
  stage.setColor(0x202830);
  _box = DisplayObject::create<Sprite>();
  _box->setName("target");
  _box->setX(BOX_X);
  _box->setY(BOX_Y);
  _box->setButtonMode(true);
  paint(BEFORE);
  _box->addEventListener(EventType::MOUSE_DOWN, [this](Event& e) {
    auto& m = static_cast<MouseEvent&>(e);
    _clicked = true;
    paint(AFTER);
    Log::write("Test stage: target clicked at " + std::to_string(int(std::lround(m.stageX))) + "," +
               std::to_string(int(std::lround(m.stageY))));
  });
  stage.addChild(_box);

  auto caption = DisplayObject::create<TextField>();
  TextFormat f;
  f.font = "Arial";
  f.size = 28;
  f.color = 0xFFFFFF;
  caption->setDefaultTextFormat(f);
  caption->setAutoSize(AutoSize::Left);
  caption->setSelectable(false);
  caption->setMouseEnabled(false);
  caption->setX(BOX_X);
  caption->setY(40);
  caption->setText("Quelmgate 2 — click the box");
  stage.addChild(caption);

  auto picture =
      DisplayObject::create<Bitmap>(PixelPainter::placeholder(160, 80, 0xFF3366AA, "picture"), true);
  picture->setX(600);
  picture->setY(150);
  picture->setRotation(30);
  stage.addChild(picture);
}

TestStage::~TestStage() {
  // The press listener holds a raw pointer to this object, so it must not stay on a box that
  // outlives it. This drops every listener on the box, not just that one.
  _box->removeAllListeners();
}

// Clears the old drawing first, so a repaint replaces the rectangle and fills do not pile up.
void TestStage::paint(uint32_t color) {
  _box->graphics().clear();
  _box->graphics().beginFill(color);
  _box->graphics().drawRect(0, 0, BOX_W, BOX_H);
}

}  // namespace rt::sdl
