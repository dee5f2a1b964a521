#pragma once
#include <functional>
#include <memory>
#include <set>

#include "moreGames/GameIcon.h"
#include "shell/MenuHost.h"

namespace qg {

class DiamondDoorScreen;
class DiamondTeaseScreen;
class GiftDiamondsScreen;
class MoreGamesScreen;

// The bonus menu and what it leads to: rating the game, the walkthrough videos by
// room, the other games, and the secret room's door. With all fifteen diamonds the
// door opens ("VaultOpen") and the secret room follows; with fewer the tease shows
// the diamonds found, and a player who finished every room is offered the missing
// ones as a gift. The walkthroughs add the secret room's video once its door was
// opened.
class BonusMenus {
 public:
  explicit BonusMenus(MenuHost& host) : _host(host) {}
  ~BonusMenus();
  BonusMenus(const BonusMenus&) = delete;
  BonusMenus& operator=(const BonusMenus&) = delete;

  void showBonus();
  // The door with all fifteen diamonds, else the tease; back leaves them.
  void showDiamonds(std::function<void()> back);
  void showWalkthroughs(int page);
  void showMoreGames(std::function<void()> back);
  // Escape on one of these screens: false when the screen is none of them.
  bool goBack(ShellScreen screen);

  int walkthroughPage() const { return _walkPage; }
  // The gift offered over the tease, while it is up.
  std::shared_ptr<GiftDiamondsScreen> gift() const;
  // The featured game once it has come.
  const GameIconPtr& featuredGame() const { return _featured; }

  // How long the open door shows before the secret room, in milliseconds.
  static constexpr double DOOR_OPEN_MS = 900;
  // The walkthroughs' room buttons stand between the top row and the page buttons.
  static constexpr double LEVEL_BUTTON_SCALE = 0.85;

 private:
  void showDoor();
  void showTease();
  void openDoor(const std::shared_ptr<DiamondDoorScreen>& door);
  void offerGift(DiamondTeaseScreen& tease);
  void closeGift();
  void takeGift();
  void showVideoOffer(int roomNumber);
  void watchVideo(int roomNumber);
  // The room's walkthrough video (666: the secret room's); "" where its id is not set.
  static std::string videoLink(int roomNumber);
  void showFeatured(MoreGamesScreen& screen, const GameIcon& game);
  bool finishedEveryRoom();
  static void showFound(const Sprites& diamonds, const std::set<int>& found);
  void rateGame();

  MenuHost& _host;
  std::function<void()> _diamondsBack = [this] { showBonus(); };
  std::function<void()> _moreGamesBack = [this] { showBonus(); };
  int _walkPage = 0;
  std::weak_ptr<GiftDiamondsScreen> _gift;
  GameIconPtr _featured;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace qg
