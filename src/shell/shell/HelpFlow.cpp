/*
 * Decides what a click on the help or answers button leads to. Each click ends in a notice, a
 * free-tip notice or a popup held in _popup, where a new one replaces the last. Coins go through
 * the wallet, while the revealed steps are worked out afresh from the room's answer state and the
 * player's paid steps. The overlay is held weakly, so clicks and counter updates do nothing once
 * it is gone. The shell's player must be set before construction and outlive the flow, as the
 * wallet refers to it.
 */
#include "shell/HelpFlow.h"

#include <algorithm>

#include "billing/GameDispatcher.h"
#include "billing/GameEvent.h"
#include "escapes/Game.h"
#include "escapes/objects/OverlayView.h"
#include "newCapability/Exchange.h"
#include "newCapability/FreeTip.h"
#include "newCapability/GameAdvice.h"
#include "newCapability/TipBox.h"
#include "newCapability/ViewBox.h"
#include "runtime/Runtime.h"
#include "shell/PlayerWallet.h"

namespace qg {

namespace {
constexpr int UNDER_HELP = 1, UNDER_ANSWERS = 2;

// The tutorial's room has none: its companion shows the way instead.
bool roomHasSteps() {
  return !Game::getCurAnswerState().empty();
}

bool anyStepOpen() {
  const auto& states = Game::getCurAnswerState();
  // A 0 marks a step still open; revealedSteps counts a 1 as shown.
  return std::find(states.begin(), states.end(), 0) != states.end();
}
}  // namespace

HelpFlow::HelpFlow(Shell shell)
    : _shell(std::move(shell)), _wallet(std::make_shared<PlayerWallet>(*_shell.player, _shell.save)) {
  _coinsChanged = GameDispatcher::dispatcher().addEventListener(GameEvent::FLUSH_TIPS_NUM,
                                                                [this](rt::Event&) { refreshCounters(); });
}

HelpFlow::~HelpFlow() {
  // The listener captures this, so it must not outlast the flow.
  GameDispatcher::dispatcher().removeEventListener(_coinsChanged);
  closePopups();
}

void HelpFlow::enterRoom(const std::shared_ptr<OverlayView>& overlay) {
  _overlay = overlay;
  if (!overlay) return;
  _shell.bind(overlay->buttonHelp, [this] { help(); });
  _shell.bind(overlay->answers, [this] { answers(); });
  refreshCounters();
}

void HelpFlow::closePopups() {
  _popup.reset();
  // The free-tip notice is not held in _popup, so it needs closing separately.
  if (auto tip = FreeTip::_init.lock()) tip->closePopup();
}

bool HelpFlow::closeTopPopup() {
  if (!_popup || !_popup->isOpen()) return false;
  _popup->closePopup();
  return true;
}

void HelpFlow::refreshCounters() {
  auto overlay = _overlay.lock();
  if (!overlay) return;
  overlay->buttonHelp_text->setText(std::to_string(_wallet->tipCoins()));
  overlay->answers_text->setText(std::to_string(revealedSteps().size()));
}

std::vector<AnswerRecord> HelpFlow::revealedSteps() const {
  std::vector<AnswerRecord> records;
  const auto& lists = Game::answerAry();
  const int room = Game::currentRoom;
  // Rooms count from 1 and the lists from 0: room 3 reads lists[2]. A number outside the lists
  // gives no records.
  if (room < 1 || room > int(lists.size())) return records;
  const auto& texts = lists[size_t(room - 1)];
  const auto& states = Game::getCurAnswerState();
  // A paid step stays revealed though the player did it since: the player's state holds it.
  const auto stored = _shell.player->revealedSteps.find(room);
  auto paid = [&](size_t i) {
    return stored != _shell.player->revealedSteps.end() && stored->second.contains(int(i));
  };
  // The shorter of the two lists sets the end. With states 1, 0, 0 and index 2 stored as paid, the
  // records carry step numbers 1 and 3.
  for (size_t i = 0; i < states.size() && i < texts.size(); ++i)
    if (states[i] == 1 || paid(i)) records.push_back({texts[i], int(i) + 1});
  return records;
}

// A coin buys the next open step, and is taken only once that step shows.
void HelpFlow::help() {
  if (_overlay.expired()) return;
  if (!roomHasSteps()) return tell(NOTICE_NO_STEPS);
  // Checked before the coins, so a player with none is not sent to the voucher when no step is
  // left to buy.
  if (!anyStepOpen()) return freeTip(UNDER_HELP);
  if (_wallet->tipCoins() <= 0) {
    std::weak_ptr<bool> alive = _alive;
    // The callback may come after the flow has gone; alive is tested first because reading
    // _overlay needs the flow itself.
    _popup = std::make_unique<GameAdvice>(*this, [this, alive] {
      if (!alive.expired() && !_overlay.expired()) openVoucher();
    });
    return;
  }
  auto tip = std::make_unique<TipBox>(*this);
  // The coin depends on what the new box reports, so a box that revealed nothing costs nothing.
  if (tip->revealed()) _wallet->spendOne();
  _popup = std::move(tip);
  refreshCounters();
}

void HelpFlow::answers() {
  if (_overlay.expired()) return;
  if (!roomHasSteps()) return tell(NOTICE_NO_STEPS);
  auto records = revealedSteps();
  if (records.empty()) return freeTip(UNDER_ANSWERS);
  _popup = std::make_unique<ViewBox>(*this, std::move(records));
}

void HelpFlow::openVoucher() {
  _popup = std::make_unique<Exchange>(*this);
}

// One free-tip notice on show at a time.
void HelpFlow::freeTip(int index) {
  // A notice counts as showing only while its view is on the stage; one that merely still exists
  // does not block the next.
  if (auto shown = FreeTip::_init.lock(); shown && shown->_view && shown->_view->stage()) return;
  FreeTip::show(*this, index);
}

IPackagePtr HelpFlow::uiPackage() const {
  return _shell.uiPackage ? _shell.uiPackage() : nullptr;
}

std::shared_ptr<rt::Sprite> HelpFlow::popupLayer() const {
  return _shell.popupLayer;
}

void HelpFlow::revealStep(unsigned index) {
  if (_shell.revealStep) _shell.revealStep(index);
}

std::weak_ptr<TipWallet> HelpFlow::tipWallet() const {
  return _wallet;
}

void HelpFlow::tell(const std::string& lineKey) {
  if (_shell.tell) _shell.tell(lineKey);
}

}  // namespace qg
