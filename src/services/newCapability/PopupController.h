#pragma once
#include <functional>
#include <memory>

#include "export/Document.h"
#include "runtime/Sprite.h"

namespace qg {

// The base of the small popups: the shell's popup layer holds each one, above the
// screen or room, in a container of its own. A subclass calls this constructor first,
// then builds its document from the menu art package into _view and calls show().
class PopupController {
 public:
  explicit PopupController(const std::shared_ptr<rt::Sprite>& layer);
  virtual ~PopupController();
  PopupController(const PopupController&) = delete;
  PopupController& operator=(const PopupController&) = delete;

  // From now on a click on the button calls the handler.
  void bindButton(const SpritePtr& button, std::function<void()> handler);
  void bindButton(const SpritePtr& button, std::function<void(rt::Event&)> handler);
  // Takes the popup away and releases its document; again does nothing.
  virtual void closePopup();
  bool isOpen() const { return _container && _container->parent(); }

  std::shared_ptr<Document> _view;

 protected:
  // Modal: the container takes every click that none of the popup's buttons takes,
  // so nothing beneath it reacts while it is open.
  void show(bool modal = false);
  // The view, laid out on the menus' canvas, scaled to fit the screen and centred.
  void fitToScreen();

 private:
  std::weak_ptr<rt::Sprite> _layer;
  std::shared_ptr<rt::Sprite> _container = std::make_shared<rt::Sprite>();
};

}  // namespace qg
