/*
 * Draws a dark translucent box sized to its label and centres it across the stage. Showing one
 * puts it on the stage, then a timer starts a fade whose end removes it. Both callbacks hold it
 * weakly, so an earlier removal is not undone or delayed.
 */
#include "runtime/NativeToast.h"

#include "runtime/NativeDialog.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"

namespace rt {
namespace {
constexpr double WIDTH = 480, PADDING = 12, BOTTOM = 60;
}

NativeToast::NativeToast(const std::string& message) : _message(message) {
  setName("#nativeToast");
  setMouseEnabled(false);
  setMouseChildren(false);
  auto field = NativeDialog::label(message, 22, WIDTH - 2 * PADDING);
  field->setX(PADDING);
  field->setY(PADDING);
  double height = field->height() + 2 * PADDING;
  graphics().beginFill(0x000000, 0.75);
  graphics().drawRect(0, 0, WIDTH, height);
  graphics().endFill();
  addChild(field);
  const Stage& stage = Runtime::get().stage();
  setX((stage.stageWidth() - WIDTH) / 2);
  // On a stage 800 high, a box 50 high gets y = 800 - 60 - 50 = 690.
  setY(stage.stageHeight() - BOTTOM - height);
}

std::shared_ptr<NativeToast> NativeToast::show(const std::string& message) {
  auto toast = DisplayObject::create<NativeToast>(message);
  Runtime::get().stage().addChild(toast);
  std::weak_ptr<NativeToast> weak = toast;
  Runtime::get().timers().setTimeout(SHOWN_MS, [weak] {
    auto shown = weak.lock();
    if (!shown) return;
    Runtime::get().tweens().to(shown, FADE_SECONDS, {{TweenProp::Alpha, 0}}, [weak] {
      if (auto gone = weak.lock()) gone->removeFromParent();
    });
  });
  return toast;
}

}  // namespace rt
