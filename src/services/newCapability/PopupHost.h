#pragma once
#include <memory>
#include <string>

#include "runtime/Sprite.h"
#include "util/packageFormats/IPackage.h"

namespace qg {

class TipWallet;

// What the tip popups need of the application shell, and no more.
class PopupHost {
 public:
  virtual ~PopupHost() = default;
  // The menu art package every popup document is built from.
  virtual IPackagePtr uiPackage() const = 0;
  // Where popups show, above the screen or room.
  virtual std::shared_ptr<rt::Sprite> popupLayer() const = 0;
  // Reveals a walkthrough step of the room being played, for good.
  virtual void revealStep(unsigned index) = 0;
  // The player's coins; a reply that comes late may outlive the popup that asked.
  virtual std::weak_ptr<TipWallet> tipWallet() const = 0;
  // A short notice for the player, by line key.
  virtual void tell(const std::string& lineKey) = 0;
};

}  // namespace qg
