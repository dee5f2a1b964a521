#pragma once
#include <memory>

#include "runtime/Sprite.h"
#include "runtime/Stage.h"

namespace rt::sdl {

// A tiny scene for checking the desktop program end to end: a red box that turns green
// when clicked (and logs the click), a caption and a turned picture.
class TestStage {
 public:
  static constexpr double BOX_X = 100, BOX_Y = 100, BOX_W = 200, BOX_H = 150;
  static constexpr uint32_t BEFORE = 0xCC2222, AFTER = 0x22CC22;

  explicit TestStage(Stage& stage);
  ~TestStage();
  TestStage(const TestStage&) = delete;
  TestStage& operator=(const TestStage&) = delete;
  bool clicked() const { return _clicked; }

 private:
  void paint(uint32_t color);

  SpriteNodePtr _box;
  bool _clicked = false;
};

}  // namespace rt::sdl
