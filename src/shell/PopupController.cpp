/*
 * Puts a popup's view on a given layer and takes it off again. The layer is held weakly, so a
 * popup does not keep it alive and show does nothing once it is gone.
 */
#include "shell/PopupController.h"

#include "export/ExporterSupport.h"

namespace qg {

PopupController::PopupController(const std::shared_ptr<rt::Sprite>& layer) : _layer(layer) {
  _container->setName("popup");
}

PopupController::~PopupController() {
  closePopup();
}

void PopupController::show() {
  auto layer = _layer.lock();
  if (!layer || !_view) return;
  _container->addChild(_view);
  layer->addChild(_container);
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

// Disposal comes first, while _view still holds the view. A repeated call finds _view empty and
// skips it, so the destructor may follow an explicit close.
void PopupController::closePopup() {
  if (_view) {
    ExporterSupport::dispose(*_view);
    _view.reset();
  }
  _container->removeChildren();
  _container->removeFromParent();
}

}  // namespace qg
