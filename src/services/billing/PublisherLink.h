#pragma once
#include <memory>

#include "runtime/EventDispatcher.h"

namespace rt {
class Stage;
}

namespace qg {

class SDKManager;

// What the shell asks of the publisher SDK while it runs: the SIM type at start, the
// sound muted in the background, and leaving through the SDK's exit flow. Without a
// native side the game runs on and leaves directly. The exit flow has no time-out: the
// question waits for its answer; a second close while it waits exits at once.
class PublisherLink {
 public:
  PublisherLink();
  ~PublisherLink();
  PublisherLink(const PublisherLink&) = delete;
  PublisherLink& operator=(const PublisherLink&) = delete;

  // The player asks to leave (a quit button).
  void requestExit();
  // The window's close button.
  void onCloseRequest();
  // None when the game runs without the SDK.
  SDKManager* sdk() const { return _sdk; }

 private:
  static void exitNow();

  SDKManager* _sdk = nullptr;
  std::weak_ptr<rt::Stage> _stage;
  rt::ListenerId _activate = 0, _deactivate = 0;
};

}  // namespace qg
