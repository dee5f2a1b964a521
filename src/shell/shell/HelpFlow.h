#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "export/Document.h"
#include "newCapability/PopupController.h"
#include "newCapability/PopupHost.h"
#include "runtime/EventDispatcher.h"

namespace qg {

class OverlayView;
class PlayerState;
class PlayerWallet;
struct AnswerRecord;

// The in-room help: the overlay's Help button reveals the next open walkthrough step
// for one tip coin, charged only once a step was revealed; without coins it shows the
// advice notice and then the voucher popup; with no step left to reveal, the free-tip
// notice under the button. The Answers button pages through the steps revealed so far,
// or, with none yet, shows the free-tip notice under it. In a room without steps (the
// tutorial) both say where its help comes from. The help counter shows the
// coins, the answers counter the steps revealed; both follow every change. One popup
// shows at a time.
class HelpFlow : public PopupHost {
 public:
  // What the flow needs of the shell.
  struct Shell {
    std::function<IPackagePtr()> uiPackage;
    std::shared_ptr<rt::Sprite> popupLayer;
    PlayerState* player = nullptr;
    std::function<bool()> save;                                         // the player state, to the disk
    std::function<void(unsigned)> revealStep;                           // and keeps it across visits
    std::function<void(const std::string&)> tell;                       // a notice, by line key
    std::function<void(const SpritePtr&, std::function<void()>)> bind;  // a button with its click
  };

  static constexpr const char* NOTICE_NO_STEPS = "noticeTutorialHelp";

  explicit HelpFlow(Shell shell);
  ~HelpFlow() override;
  HelpFlow(const HelpFlow&) = delete;
  HelpFlow& operator=(const HelpFlow&) = delete;

  // A room is on show with its overlay: its buttons get their actions.
  void enterRoom(const std::shared_ptr<OverlayView>& overlay);
  // The room or screen goes: its popups go with it.
  void closePopups();
  // Escape and Back close the popup on show first; false when there was none.
  bool closeTopPopup();
  void refreshCounters();

  void help();
  void answers();
  // The voucher popup (the cover's money bag, and after the advice).
  void openVoucher();

  // The popup on show (closed ones stay until the next), or null.
  PopupController* popup() const { return _popup.get(); }
  // The steps of the room being played that were revealed, in step order: those shown
  // now and those the player's state holds as paid for.
  std::vector<AnswerRecord> revealedSteps() const;

  // PopupHost
  IPackagePtr uiPackage() const override;
  std::shared_ptr<rt::Sprite> popupLayer() const override;
  void revealStep(unsigned index) override;
  std::weak_ptr<TipWallet> tipWallet() const override;
  void tell(const std::string& lineKey) override;

 private:
  void freeTip(int index);

  Shell _shell;
  std::shared_ptr<PlayerWallet> _wallet;
  std::unique_ptr<PopupController> _popup;
  std::weak_ptr<OverlayView> _overlay;
  rt::ListenerId _coinsChanged = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace qg
