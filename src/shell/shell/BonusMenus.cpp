/*
 * Builds the menu screens and moves the player between them through the host: a show method
 * creates its screen from the host's package, has the host present it, then binds its buttons to
 * further methods here. Where a screen can be reached from more than one place, the way back is
 * kept as a stored callback, and the Back button and the Escape path both use it. Found diamonds,
 * finished rooms and the opened door live in the host's player state, which is changed in place
 * and then saved. Work that completes later, the door's timer and the featured game's icon, checks
 * that this object and its screen still exist before acting.
 */
#include "shell/BonusMenus.h"

#include <algorithm>

#include "core/Publisher.h"
#include "export/ExporterSupport.h"
#include "game/GameFonts.h"
#include "game/GameMain.h"
#include "moreGames/GameIconManager.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "screens/BonusScreen.h"
#include "screens/DiamondDoorScreen.h"
#include "screens/DiamondTeaseScreen.h"
#include "screens/GiftDiamondsScreen.h"
#include "screens/LevelButtonView.h"
#include "screens/MoreGamesScreen.h"
#include "screens/WalkthroughVideoScreen.h"
#include "screens/WalkthroughsScreen.h"
#include "shell/MenuSounds.h"
#include "shell/PlayerState.h"
#include "shell/ShellNotice.h"
#include "util/Utility.h"

namespace qg {

// Destroying _alive here expires the weak copies held by a pending door timer or icon request, so
// those callbacks return before touching this object.
BonusMenus::~BonusMenus() = default;

void BonusMenus::showBonus() {
  auto screen = std::make_shared<BonusScreen>(_host.menuPackage());
  _host.present(screen, ShellScreen::BONUS);
  _host.bind(screen->rateNowButton, [this] { rateGame(); });
  _host.bind(screen->secretButton, [this] { showDiamonds([this] { showBonus(); }); });
  _host.bind(screen->walkthroughsButton, [this] { showWalkthroughs(0); });
  _host.bind(screen->moreGamesButton, [this] { showMoreGames([this] { showBonus(); }); });
  _host.bind(screen->backButton, [this] { _host.showCover(); });
}

// True means the step back was handled here; false leaves the screen to the caller.
bool BonusMenus::goBack(ShellScreen screen) {
  switch (screen) {
    case ShellScreen::BONUS:
      _host.showCover();
      return true;
    case ShellScreen::WALKTHROUGHS:
      showBonus();
      return true;
    case ShellScreen::WALKTHROUGH_VIDEO:
      showWalkthroughs(_walkPage);
      return true;
    case ShellScreen::MORE_GAMES:
      _moreGamesBack();
      return true;
    case ShellScreen::DIAMOND_TEASE:
      // Escape closes an open gift first and stays on the tease. Only with no gift up does it fall
      // through and leave the tease as it would the door.
      if (gift()) {
        closeGift();
        return true;
      }
      [[fallthrough]];
    case ShellScreen::DIAMOND_DOOR:
      _diamondsBack();
      return true;
    default:
      return false;
  }
}

// Only a store page leaves the game; a platform without one has "-".
void BonusMenus::rateGame() {
  const std::string link = Publisher::rateGameLink();
  if (link.empty() || link == "-") return rt::Log::write("NOTE(Varnek): no store page to rate the game on");
  if (!Utility::openLink(link)) _host.answer(ShellNotice::LINK_NOT_OPENED);
}

// Diamonds ---------------------------------------------------------------------------

void BonusMenus::showDiamonds(std::function<void()> back) {
  // Stored before the branch because door and tease share it. The door reached by taking the gift
  // uses it too, since takeGift does not come through here.
  _diamondsBack = std::move(back);
  _host.player().hasAllDiamonds() ? showDoor() : showTease();
}

// Member k of the places is the diamond with id k.
void BonusMenus::showFound(const Sprites& diamonds, const std::set<int>& found) {
  // Ids without a place are skipped: with 15 places, the set {0, 3, 15} lights places 0 and 3. The
  // negative test must precede the cast, which would turn -1 into a huge index.
  for (int id : found)
    if (id >= 0 && size_t(id) < diamonds.size()) diamonds[size_t(id)]->changeEnabledState(true, false);
}

void BonusMenus::showDoor() {
  auto door = std::make_shared<DiamondDoorScreen>(_host.menuPackage());
  _host.present(door, ShellScreen::DIAMOND_DOOR);
  showFound(door->diamondCollection, _host.player().foundDiamonds);
  // The click action holds the screen weakly, so it does not itself keep a closed door alive.
  std::weak_ptr<DiamondDoorScreen> weak = door;
  auto open = [this, weak] {
    if (auto shown = weak.lock()) openDoor(shown);
  };
  _host.bind(door->door, open);
  _host.bind(door->openDoor, open);
  _host.bind(door->backButton, [this] { _diamondsBack(); });
}

// The door opens with its sound, and once it stands open the secret room follows,
// unless the player has left the door by then.
void BonusMenus::openDoor(const std::shared_ptr<DiamondDoorScreen>& door) {
  // The enabled state of openDoor doubles as the "already opened" mark, so a second click starts
  // neither another sound nor another timer.
  if (door->openDoor->enabled()) return;
  door->openDoor->setEnabled(true);
  _host.menuSounds().play("VaultOpen");
  // Recorded before the wait, so a player who leaves while the door stands open still keeps the
  // secret room; later openings skip the save.
  if (!_host.player().secretRoomOpened) {
    _host.player().secretRoomOpened = true;
    _host.saveProgress();
  }
  std::weak_ptr<bool> alive = _alive;
  std::weak_ptr<DiamondDoorScreen> weak = door;
  // The timer is not cancelled on leaving; it checks instead. It is tied to this one screen, so a
  // player who leaves and comes back to a new door is not sent on by the old timer.
  rt::Runtime::get().timers().setTimeout(DOOR_OPEN_MS, [this, alive, weak] {
    if (alive.expired() || weak.expired() || !weak.lock()->parent()) return;
    _host.openRoom(GameMain::SPECIAL_ROOM);
  });
}

void BonusMenus::showTease() {
  auto tease = std::make_shared<DiamondTeaseScreen>(_host.menuPackage());
  _host.present(tease, ShellScreen::DIAMOND_TEASE);
  showFound(tease->diamondCollection, _host.player().foundDiamonds);
  _host.bind(tease->close, [this] { _diamondsBack(); });
  _host.bind(tease->backButton, [this] { _diamondsBack(); });
  // showDiamonds comes here only while diamonds are missing, so the gift always has something to
  // give.
  if (finishedEveryRoom()) offerGift(*tease);
}

bool BonusMenus::finishedEveryRoom() {
  const auto rooms = _host.roomList();
  const auto& finished = _host.player().finishedRooms;
  // The empty test matters: all_of is true for an empty list, which would offer the gift with no
  // room played.
  return !rooms.empty() &&
         std::all_of(rooms.begin(), rooms.end(), [&](int n) { return finished.contains(n); });
}

// Over the tease, scaled with it; its shade keeps every click from the tease beneath.
void BonusMenus::offerGift(DiamondTeaseScreen& tease) {
  auto gift = std::make_shared<GiftDiamondsScreen>(_host.menuPackage());
  _host.caption(*gift, "mGiftMessage", 68, 200, 900, 90, GameFonts::SIZE_FEATURE);
  tease.addChild(gift);
  // The gift is a child of the tease and is not presented as a screen, so the host still reports
  // DIAMOND_TEASE while it is up; goBack therefore asks gift().
  _gift = gift;
  _host.bind(gift->takeButton, [this] { takeGift(); });
  _host.bind(gift->laterButton, [this] { closeGift(); });
}

std::shared_ptr<GiftDiamondsScreen> BonusMenus::gift() const {
  auto gift = _gift.lock();
  // A gift taken off its parent counts as closed, even if something still holds a pointer to it.
  return gift && gift->parent() ? gift : nullptr;
}

void BonusMenus::closeGift() {
  // The local pointer keeps the gift alive through its disposal and removal. "this->" is needed
  // because the variable hides the method of the same name.
  auto gift = this->gift();
  if (!gift) return;
  ExporterSupport::dispose(*gift);
  gift->removeFromParent();
  _gift.reset();
}

// Every diamond not found yet counts as found; then the door stands ready.
void BonusMenus::takeGift() {
  // This is a reference to the player's own set, so the inserts change the state that is saved
  // next; ids already found are left as they are.
  auto& found = _host.player().foundDiamonds;
  for (int id = GameMain::DIAMOND_1; id <= GameMain::DIAMOND_15; ++id) found.insert(id);
  _host.saveProgress();
  closeGift();
  showDoor();
}

// Walkthroughs -----------------------------------------------------------------------

void BonusMenus::showWalkthroughs(int page) {
  const auto rooms = _host.roomList();
  const int perPage = 3;
  // Rounds up: 7 rooms give (7 + 2) / 3 = 3 pages. No rooms would give 0, so the minimum of 1
  // keeps the clamp's upper bound from falling below its lower one.
  const int pages = std::max(1, (int(rooms.size()) + perPage - 1) / perPage);
  _walkPage = std::clamp(page, 0, pages - 1);
  auto screen = std::make_shared<WalkthroughsScreen>(_host.menuPackage());
  _host.present(screen, ShellScreen::WALKTHROUGHS);
  screen->leftButton->changeEnabledState(_walkPage > 0, false);
  screen->rightButton->changeEnabledState(_walkPage < pages - 1, false);
  // One top row: the special one once the secret room is open. Back leads to the
  // bonus menu already, so each set offers more games in the shared place.
  const bool special = _host.player().isSecretRoomOpen();
  for (const auto& button : {screen->backButton, screen->moreGamesButton})
    button->changeEnabledState(!special, false);
  for (const auto& button :
       {screen->backButtonSpecial, screen->secretRoomButtonSpecial, screen->moreGamesButtonSpecial})
    button->changeEnabledState(special, false);
  screen->bonusButton->changeEnabledState(false, false);
  screen->bonusButtonSpecial->changeEnabledState(false, false);

  _host.bind(screen->leftButton, [this] { showWalkthroughs(_walkPage - 1); });
  _host.bind(screen->rightButton, [this] { showWalkthroughs(_walkPage + 1); });
  auto back = [this] { showBonus(); };
  // _walkPage is read on return, so more games leads back to the page that was left.
  auto moreGames = [this] { showMoreGames([this] { showWalkthroughs(_walkPage); }); };
  _host.bind(screen->backButton, back);
  _host.bind(screen->backButtonSpecial, back);
  _host.bind(screen->bonusButton, back);
  _host.bind(screen->bonusButtonSpecial, back);
  _host.bind(screen->moreGamesButton, moreGames);
  _host.bind(screen->moreGamesButtonSpecial, moreGames);
  _host.bind(screen->secretRoomButtonSpecial, [this] { showVideoOffer(GameMain::SPECIAL_ROOM); });

  for (int slot = 0; slot < perPage; ++slot) {
    // On the last page of 7 rooms, _walkPage 2, slot 0 is index 6, and slot 1 is index 7, which
    // ends the loop and leaves the other places without a button.
    const size_t at = size_t(_walkPage * perPage + slot);
    if (at >= rooms.size()) break;
    const int number = rooms[at];
    auto button =
        _host.placeLevelButton(*screen, screen->levelButtonPositionCollection[size_t(slot)], number);
    button->setScale(LEVEL_BUTTON_SCALE);
    button->finished->changeEnabledState(_host.player().finishedRooms.contains(number), false);
    _host.bind(button->icons, [this, number] { showVideoOffer(number); });
  }
}

// A room whose video id is not set offers no video: a notice says so instead.
void BonusMenus::showVideoOffer(int roomNumber) {
  // Tested before anything is presented, so the player stays on the current screen under the
  // notice.
  if (videoLink(roomNumber).empty()) {
    rt::Log::write("NOTE(Varnek): no walkthrough video for room " + std::to_string(roomNumber));
    return _host.answer(ShellNotice::NO_VIDEO);
  }
  auto screen = std::make_shared<WalkthroughVideoScreen>(_host.menuPackage());
  _host.present(screen, ShellScreen::WALKTHROUGH_VIDEO);
  _host.caption(*screen,
                roomNumber == GameMain::SPECIAL_ROOM ? "mWalkthroughSecretRoom" : "mWalkthroughOffer", 118,
                170, 800, 90, GameFonts::SIZE_FEATURE_BIG);
  _host.bind(screen->watchVideoButton, [this, roomNumber] { watchVideo(roomNumber); });
  _host.bind(screen->closeButton, [this] { showWalkthroughs(_walkPage); });
}

std::string BonusMenus::videoLink(int roomNumber) {
  return roomNumber == GameMain::SPECIAL_ROOM ? Publisher::secretRoomVideoLink()
                                              : Publisher::walkthroughVideoLink(roomNumber);
}

void BonusMenus::watchVideo(int roomNumber) {
  // The result is kept so that the walkthroughs return either way and a failure is announced after
  // the screen has changed.
  const bool opened = Utility::openLink(videoLink(roomNumber));
  showWalkthroughs(_walkPage);
  if (!opened) _host.answer(ShellNotice::LINK_NOT_OPENED);
}

// More games -------------------------------------------------------------------------

void BonusMenus::showMoreGames(std::function<void()> back) {
  _moreGamesBack = std::move(back);
  // Drops the game of an earlier visit, so the button cannot open it while this visit's request is
  // unanswered.
  _featured.reset();
  auto screen = std::make_shared<MoreGamesScreen>(_host.menuPackage());
  _host.present(screen, ShellScreen::MORE_GAMES);
  _host.bind(screen->rateNowButton, [this] { rateGame(); });
  _host.bind(screen->backButton, [this] { _moreGamesBack(); });
  // _featured is looked up at the click, so a game arriving later needs no new binding.
  _host.bind(screen->featuredGameButton, [this] {
    if (_featured)
      _featured->openLink();
    else
      rt::Log::write("NOTE(Varnek): no featured game to open");
  });
  // Without a featured game there is no call back, and the package's pictures stay.
  std::weak_ptr<bool> alive = _alive;
  std::weak_ptr<MoreGamesScreen> weak = screen;
  // Requested after present, because an answer is dropped when its screen has no parent. An answer
  // meant for a screen already left is dropped the same way and does not replace _featured.
  GameIconManager::shared().getFeaturedGameIcon([this, alive, weak](const GameIconPtr& game) {
    auto shown = weak.lock();
    if (alive.expired() || !shown || !shown->parent() || !game) return;
    _featured = game;
    showFeatured(*shown, *game);
  });
}

// The game's icon in place of the package's, its title picture beneath it.
void BonusMenus::showFeatured(MoreGamesScreen& screen, const GameIcon& game) {
  const double size = MoreGamesScreen::FEATURED_ICON_SIZE;
  auto& place = *screen.featuredGameButton_icon;
  place.removeChildren();
  game.icon->setName("bitmap");
  game.icon->setWidth(size);
  game.icon->setHeight(size);
  place.addChild(game.icon);
  // A game without its own title changes only the icon.
  if (!game.hasOwnTitle()) return;
  game.title->setName("title");
  game.title->setWidth(GameIcon::TITLE_WIDTH);
  game.title->setHeight(GameIcon::TITLE_HEIGHT);
  // The title is a child of the button, not of the icon's place, so the place's y is added: with y
  // 20 and an icon size of 100 it would stand at 130.
  game.title->setY(place.y() + size + 10);
  screen.featuredGameButton->addChild(game.title);
}

}  // namespace qg
