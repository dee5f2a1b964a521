/*
 * Connects the window's close button and the stage's activate and deactivate events to the SDK
 * manager while the link lives. Leaving goes through the manager's exit flow, or straight out when
 * there is none.
 */
#include "billing/PublisherLink.h"

#include "billing/SDKManager.h"
#include "runtime/Runtime.h"

namespace qg {

PublisherLink::PublisherLink() : _sdk(SDKManager::tryGetInstance()) {
  auto& runtime = rt::Runtime::get();
  // Set before the early return, so the close button also works without the SDK.
  runtime.setCloseHandler([this] { onCloseRequest(); });
  if (!_sdk) return;
  _sdk->getSimType();
  _stage = runtime.stagePtr();
  _activate = runtime.stage().addEventListener(rt::EventType::ACTIVATE, [this](rt::Event&) {
    if (_sdk) _sdk->handleActivate();
  });
  _deactivate = runtime.stage().addEventListener(rt::EventType::DEACTIVATE, [this](rt::Event&) {
    if (_sdk) _sdk->handleDeactivate();
  });
}

PublisherLink::~PublisherLink() {
  auto& runtime = rt::Runtime::get();
  runtime.setCloseHandler(nullptr);
  // The stage is held weakly and may already be gone.
  if (auto stage = _stage.lock()) {
    stage->removeEventListener(_activate);
    stage->removeEventListener(_deactivate);
  }
}

void PublisherLink::requestExit() {
  if (_sdk)
    _sdk->onExit();
  else
    exitNow();
}

void PublisherLink::onCloseRequest() {
  if (!_sdk || _sdk->exitPending()) {
    exitNow();
    return;
  }
  _sdk->onExit();
}

void PublisherLink::exitNow() {
  rt::Runtime::get().desktop().exitApplication();
}

}  // namespace qg
