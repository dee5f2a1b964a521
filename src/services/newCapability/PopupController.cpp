/*
 * Puts a popup's view on the shared layer inside a container of its own, and takes both down
 * again. A subclass sets _view, may scale it with fitToScreen, and then calls show. The layer is
 * held weakly, so a popup does not keep it alive, and show does nothing once it is gone.
 */
#include "newCapability/PopupController.h"

#include <algorithm>

#include "core/Configuration.h"
#include "escapes/ScreenLayout.h"
#include "escapes/objects/HotspotOutlines.h"
#include "export/ExporterSupport.h"

namespace qg {

PopupController::PopupController(const std::shared_ptr<rt::Sprite>& layer) : _layer(layer) {
  _container->setName("popup");
}

PopupController::~PopupController() {
  closePopup();
}

void PopupController::show(bool modal) {
  auto layer = _layer.lock();
  if (!layer || !_view) return;
  if (modal && Configuration::screenWidth > 0 && Configuration::screenHeight > 0) {
    auto& g = _container->graphics();
    // Invisible at alpha 0, yet it gives the container a surface the size of the screen to take
    // clicks with.
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, Configuration::screenWidth, Configuration::screenHeight);
    g.endFill();
  }
  _container->addChild(_view);
  // Buttons that draw nothing of their own (a close button over the panel's art) show
  // where they are while the art is placeholder.
  if (modal) _container->addChild(std::make_shared<HotspotOutlines>());
  layer->addChild(_container);
}

void PopupController::fitToScreen() {
  if (_view) ScreenLayout::fitContent(*_view);
}

void PopupController::bindButton(const SpritePtr& button, std::function<void()> handler) {
  if (!button) return;
  button->addEventListener(rt::EventType::MOUSE_UP, [handler](rt::Event&) {
    if (handler) handler();
  });
}

void PopupController::bindButton(const SpritePtr& button, std::function<void(rt::Event&)> handler) {
  if (!button) return;
  button->addEventListener(rt::EventType::MOUSE_UP, [handler](rt::Event& e) {
    if (handler) handler(e);
  });
}

void PopupController::closePopup() {
  if (_view) {
    ExporterSupport::dispose(*_view);
    // A null _view marks the popup as closed: code that can run later must test it before using
    // the screen.
    _view.reset();
  }
  _container->removeChildren();
  _container->removeFromParent();
}

}  // namespace qg
