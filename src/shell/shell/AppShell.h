#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "export/Document.h"
#include "runtime/FileWriter.h"
#include "runtime/Sprite.h"
#include "shell/GameOptions.h"
#include "shell/MenuHost.h"
#include "shell/PlayerState.h"
#include "shell/ShellScreen.h"
#include "util/packageFormats/IPackage.h"

namespace qg {

class Room;
class RoomSession;
class PublisherLink;
class ShellNotice;
class MenuSounds;
class LevelButtonView;
class BonusMenus;
class HelpFlow;

// The application shell: the way between the game's screens. The cover leads to the
// level select (three rooms a page), the options and the bonus menu (BonusMenus: the
// walkthroughs, more games and the secret room's door); a room with a stored record asks
// whether to go on or start again; the Menu button of a room goes back to the level
// select, its progress saved; each room leads on to the next, and the last one to the
// finish screen. It keeps the player's diamonds, finished rooms, coins, revealed
// steps and options, and tells the player, in short notices, when progress could not
// be read or written.
struct AppShellOptions {
  int firstRoom = 0;  // 0: the cover; else straight into that room (666 the secret room)
};

class AppShell : public rt::Sprite, private MenuHost {
 public:
  using Options = AppShellOptions;
  using Screen = ShellScreen;
  static constexpr int ROOMS_PER_PAGE = 3;
  static constexpr double MESSAGE_BUTTON_WIDTH = 200, MESSAGE_BUTTON_HEIGHT = 60;
  // Lines of the window's close question and of a room that cannot be opened ("%1" its number).
  static constexpr const char* QUIT_TITLE = "mQuitTitle";
  static constexpr const char* QUIT_QUESTION = "mQuitQuestion";
  static constexpr const char* QUIT_YES = "mYes";
  static constexpr const char* QUIT_NO = "mNo";
  static constexpr const char* ROOM_CANNOT_OPEN = "mRoomCannotOpen";

  explicit AppShell(Options options = Options());
  ~AppShell() override;

  // The menu art package every screen and popup is built from.
  IPackagePtr uiPackage;

  void startRoom(int number);
  // The room on show and its overlay, or none.
  std::shared_ptr<Room> room() const;
  std::shared_ptr<class OverlayView> overlay() const;
  int roomNumber() const { return _roomNumber; }
  const PlayerState& playerState() const { return _player; }
  const GameOptions& options() const { return _gameOptions; }
  bool gameFinished() const { return _finished; }
  const std::shared_ptr<ShellNotice>& notices() const { return _notices; }
  Screen screen() const { return _screen; }
  // The menu screen on show (none in a room).
  const std::shared_ptr<Document>& screenDocument() const { return _document; }
  const std::vector<std::shared_ptr<LevelButtonView>>& levelButtons() const { return _levelButtons; }
  int levelPage() const { return _page; }
  // The room the load-and-save screen asks about.
  int pendingRoom() const { return _pendingRoom; }
  // Where popups show, above the screen or room.
  const std::shared_ptr<rt::Sprite>& popupLayer() const { return _popups; }
  const BonusMenus& bonusMenus() const { return *_bonus; }
  // The in-room help and the coin popups.
  HelpFlow* help() const { return _help.get(); }

  // Rooms in play order; whether one may be played yet.
  static std::vector<int> rooms();
  bool isUnlocked(int number) const;
  // Reveals a walkthrough step of the room being played and keeps it across visits.
  void revealStep(unsigned index);
  // Escape and the Back key: one screen back.
  void goBack();

  static std::string savePath(int roomNumber);
  static std::string playerStatePath();

 private:
  void begin();
  void loadStores();
  void startHelp();
  void onPackageDone();
  void showCover() override;
  void showLevelSelect(int page);
  void fillLevelButtons(class LevelSelectScreen& screen);
  void showOptions();
  void showOptionStates();
  void toggleOption(bool GameOptions::*option);
  void showLoadSave(int number);
  void showFinish();
  void chooseRoom(int number);
  void enterRoom(int number);
  void leaveToLevelSelect();
  void present(const std::shared_ptr<Document>& document, Screen screen) override;
  void clearScreen();
  void bind(const SpritePtr& button, std::function<void()> action) override;
  void caption(rt::DisplayObject& parent, const std::string& key, double x, double y, double w, double h,
               double size) override;
  std::shared_ptr<LevelButtonView> placeLevelButton(Document& screen, const SpritePtr& slot,
                                                    int number) override;
  // The rest of what the bonus menus need.
  const IPackagePtr& menuPackage() const override { return uiPackage; }
  std::vector<int> roomList() const override { return rooms(); }
  PlayerState& player() override { return _player; }
  MenuSounds& menuSounds() override { return *_sounds; }
  void answer(const std::string& key) override;
  void openRoom(int number) override { chooseRoom(number); }
  void resumeRoom(int number) override { enterRoom(number); }
  void onStageClick();
  void onKey(int code);
  void onRoomReady();
  void onDiamondFound(int id);
  void leaveRoom();
  // After a finished room: the next room, or the finish screen after the last.
  void goOnFrom(int finished);
  bool saveProgress() override;
  // The player's state to the file writer, `done` reporting its write.
  bool handOverProgress(std::shared_ptr<const rt::FileWriter::Done> done);
  void progressNotWritten();
  void saveOptions();
  void optionsNotWritten();
  void reapplyRevealedSteps();
  void showMessage(const std::string& text);
  void showRoomFailure(int number);
  int pageOf(int number) const;

  Options _options;
  std::unique_ptr<RoomSession> _session;
  std::unique_ptr<MenuSounds> _sounds;
  std::unique_ptr<BonusMenus> _bonus;
  std::shared_ptr<ShellNotice> _notices;
  std::shared_ptr<rt::Sprite> _popups = std::make_shared<rt::Sprite>();
  std::shared_ptr<Document> _document;
  std::vector<std::shared_ptr<LevelButtonView>> _levelButtons;
  Screen _screen = Screen::NONE;
  Screen _optionsFrom = Screen::COVER;
  std::unique_ptr<PublisherLink> _publisher;  // the SDK's exit flow, the background mute
  std::unique_ptr<HelpFlow> _help;
  int _roomNumber = 0;
  int _roomVisit = 0;  // counts the rooms entered: a wait for one room's exit ends with it
  int _page = 0;
  int _pendingRoom = 0;
  bool _started = false;
  bool _finished = false;
  bool _actionPending = false;
  PlayerState _player;
  GameOptions _gameOptions;
  std::vector<std::pair<rt::EventDispatcher*, rt::ListenerId>> _stageListeners;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  std::shared_ptr<const rt::FileWriter::Done> _progressReport, _optionsReport;
};

}  // namespace qg
