#include "shell/AppShell.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "billing/PublisherLink.h"
#include "core/Configuration.h"
#include "core/Platform.h"
#include "core/Publisher.h"
#include "escapes/Game.h"
#include "escapes/Room.h"
#include "escapes/ScreenLayout.h"
#include "escapes/objects/OverlayView.h"
#include "export/ExporterSupport.h"
#include "game/GameFonts.h"
#include "game/GameMain.h"
#include "language/Language.h"
#include "language/PictureWords.h"
#include "moreGames/GameIconManager.h"
#include "newCapability/PopupTable.h"
#include "rooms/RoomTable.h"
#include "runtime/DesktopNativeSide.h"
#include "runtime/Log.h"
#include "runtime/NativeDialog.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "screens/CoverScreen.h"
#include "screens/FinishScreen.h"
#include "screens/LevelButtonView.h"
#include "screens/LevelSelectScreen.h"
#include "screens/LoadSaveScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/ScreenTable.h"
#include "shell/BonusMenus.h"
#include "shell/HelpFlow.h"
#include "shell/MenuSounds.h"
#include "shell/RoomSession.h"
#include "shell/ShellNotice.h"
#include "util/Duration.h"
#include "util/FileUtility.h"
#include "util/Utility.h"
#include "util/packageFormats/LibraryPackage.h"
#include "util/packageFormats/PackageErrorEvent.h"

namespace qg {
namespace {
// A mail subject as a link carries it: everything but unreserved characters as %XX.
std::string percentEncoded(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += char(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}
}  // namespace

AppShell::AppShell(Options options)
    : _options(options),
      _bonus(std::make_unique<BonusMenus>(static_cast<MenuHost&>(*this))),
      _notices(std::make_shared<ShellNotice>()) {
  setName("AppShell");
  _popups->setName("popups");
  addEventListener(rt::EventType::ADDED_TO_STAGE, [this](rt::Event& e) {
    if (e.target() == this) begin();
  });
  // Made once: a save hands them over without allocating.
  std::weak_ptr<bool> alive = _alive;
  _progressReport = std::make_shared<const rt::FileWriter::Done>([this, alive](bool written) {
    if (!written && !alive.expired()) progressNotWritten();
  });
  _optionsReport = std::make_shared<const rt::FileWriter::Done>([this, alive](bool written) {
    if (!written && !alive.expired()) optionsNotWritten();
  });
}

AppShell::~AppShell() {
  // The game ends with the shell: what it handed the writer is on the disk first.
  rt::Runtime::get().fileWriter().flush();
  rt::DesktopNativeSide::settings.exitQuestion = nullptr;
  OverlayView::tipCoins = nullptr;  // it reads our player state
  for (auto [source, id] : _stageListeners) source->removeEventListener(id);
  _help.reset();
  _session.reset();
  clearScreen();
  if (uiPackage) uiPackage->dispose();
}

std::string AppShell::savePath(int roomNumber) {
  return RoomSession::savePath(roomNumber);
}

std::string AppShell::playerStatePath() {
  return FileUtility::storageDirectory() + "/player.state";
}

std::shared_ptr<Room> AppShell::room() const {
  return _session ? _session->room() : nullptr;
}

std::shared_ptr<OverlayView> AppShell::overlay() const {
  return _session ? _session->overlay() : nullptr;
}

std::vector<int> AppShell::rooms() {
  std::vector<int> numbers;
  for (const auto& entry : RoomTable::all())
    if (entry.number >= GameMain::FIRST_ROOM && entry.number <= GameMain::LAST_ROOM)
      numbers.push_back(entry.number);
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// The first room is always open; each later one once the one before it is finished.
// A room already finished, or with progress stored, stays open.
bool AppShell::isUnlocked(int number) const {
  const auto all = rooms();
  auto at = std::find(all.begin(), all.end(), number);
  if (at == all.end()) return false;
  if (at == all.begin() || _player.finishedRooms.contains(number)) return true;
  return _player.finishedRooms.contains(*(at - 1)) || FileUtility::exists(savePath(number));
}

void AppShell::begin() {
  if (_started) return;
  _started = true;
  RoomTable::install();
  PictureWords::add(ScreenTable::pictureWords());
  PictureWords::add(PopupTable::pictureWords());
  GameMain::init();
  rt::Stage* stage = this->stage();
  Configuration::screenWidth = int(stage->stageWidth());
  Configuration::screenHeight = int(stage->stageHeight());
  _stageListeners.push_back(
      {stage, stage->addEventListener(rt::EventType::MOUSE_UP, [this](rt::Event&) { onStageClick(); })});
  _stageListeners.push_back({stage, stage->addEventListener(rt::EventType::KEY_DOWN, [this](rt::Event& e) {
                               onKey(static_cast<rt::KeyboardEvent&>(e).keyCode);
                             })});
  addChild(_popups);
  addChild(_notices);
  // The desktop's exit question speaks the game's language.
  rt::DesktopNativeSide::settings.exitQuestion = [] {
    const auto& lines = Language::shared();
    return rt::NativeDialog::Texts{lines.getText(QUIT_TITLE), lines.getText(QUIT_QUESTION),
                                   lines.getText(QUIT_YES), lines.getText(QUIT_NO)};
  };
  _publisher = std::make_unique<PublisherLink>();
  loadStores();
  _sounds = std::make_unique<MenuSounds>();
  _sounds->startMusic();
  auto package = std::make_shared<LibraryPackage>();
  uiPackage = package;
  std::weak_ptr<bool> alive = _alive;
  auto done = [this, alive](rt::Event&) {
    if (!alive.expired()) onPackageDone();
  };
  package->addEventListener(IPackage::COMPLETE, done);
  package->addEventListener(PackageErrorEvent::IO_ERROR, [alive, done](rt::Event& e) {
    if (alive.expired()) return;
    rt::Log::write("The menu art cannot be read; the menus show without pictures.");
    done(e);
  });
  package->load(Platform::resolvePath(std::string(ScreenTable::PACKAGE_FILE) + LibraryPackage::EXTENSION));
}

void AppShell::loadStores() {
  if (int n = FileUtility::clearInterruptedWrites(FileUtility::storageDirectory()))
    rt::Log::write("Cleared " + std::to_string(n) + " files of writes that were cut short.");
  switch (_player.load(playerStatePath())) {
    case PlayerState::Loaded::KEPT_ASIDE:
      _notices->tell(ShellNotice::PROGRESS_SET_ASIDE);
      break;
    case PlayerState::Loaded::PARTLY_READ:
      _notices->tell(ShellNotice::PROGRESS_PARTLY_READ);
      break;
    default:
      break;
  }
  _gameOptions.load(GameOptions::path());
  _gameOptions.apply();
  // Before the first request: the list's sync is one.
  rt::Runtime::get().http().setTrustedCertificates(Configuration::httpTrustedCertificates);
  // The more-games list refreshes in the background; nothing waits for it.
  GameIconManager::shared().init(GameIconManager::DEFAULT_LIST_NAME);
  GameIconManager::shared().sync(Publisher::ICONS_LINK(), Publisher::ICONS_GAME_ID);
  OverlayView::tipCoins = [this] { return _player.tipCoins; };
  startHelp();
}

void AppShell::startHelp() {
  HelpFlow::Shell shell;
  shell.uiPackage = [this] { return uiPackage; };
  shell.popupLayer = _popups;
  shell.player = &_player;
  shell.save = [this] { return saveProgress(); };
  shell.revealStep = [this](unsigned index) { revealStep(index); };
  // The popups' notices answer what the player did: a second try is told again.
  shell.tell = [this](const std::string& key) { _notices->answer(key); };
  shell.bind = [this](const SpritePtr& button, std::function<void()> action) {
    bind(button, std::move(action));
  };
  _help = std::make_unique<HelpFlow>(std::move(shell));
}

void AppShell::onPackageDone() {
  if (_screen != Screen::NONE) return;
  int first = _options.firstRoom;
  if (first == 0) return showCover();
  if (!GameMain::isPlayableRoom(first)) {
    rt::Log::write("There is no room " + std::to_string(first) + "; starting room " +
                   std::to_string(GameMain::FIRST_ROOM) + ".");
    first = GameMain::FIRST_ROOM;
  }
  startRoom(first);
}

// Screens ---------------------------------------------------------------------------

void AppShell::clearScreen() {
  for (auto& button : _levelButtons) ExporterSupport::dispose(*button);
  _levelButtons.clear();
  if (_document) {
    ExporterSupport::dispose(*_document);
    _document->removeFromParent();
    _document.reset();
  }
}

// A fresh document for every showing, fitted to the window and centred.
void AppShell::present(const std::shared_ptr<Document>& document, Screen screen) {
  if (_help) _help->closePopups();
  _session.reset();
  clearScreen();
  removeChildren();
  _document = document;
  _screen = screen;
  ScreenLayout::fitContent(*document);
  const auto area = ScreenLayout::contentArea();
  _notices->setArea(area.x, area.width);
  addChild(document);
  addChild(_popups);
  addChild(_notices);
}

// Every button clicks; what it does happens on the next turn, once the click that
// asked for it has run its course (it may take the button's screen away), and only
// one such action at a time.
void AppShell::bind(const SpritePtr& button, std::function<void()> action) {
  if (!button) return;
  std::weak_ptr<bool> alive = _alive;
  button->addEventListener(rt::EventType::MOUSE_UP, [this, alive, action](rt::Event&) {
    if (alive.expired() || _actionPending) return;
    _sounds->click();
    _actionPending = true;
    rt::Runtime::get().timers().setTimeout(0, [this, alive, action] {
      if (alive.expired()) return;
      _actionPending = false;
      action();
    });
  });
}

void AppShell::caption(rt::DisplayObject& parent, const std::string& key, double x, double y, double w,
                       double h, double size) {
  auto field = GameFonts::feature_common(size, key, w, h);
  auto box = std::make_shared<rt::Sprite>();
  box->setX(x);
  box->setY(y);
  box->setMouseEnabled(false);
  box->setMouseChildren(false);
  box->addChild(field);
  parent.addChild(box);
}

void AppShell::showCover() {
  auto cover = std::make_shared<CoverScreen>(uiPackage);
  present(cover, Screen::COVER);
  bind(cover->playButton, [this] { showLevelSelect(pageOf(0)); });
  bind(cover->optionsButton, [this] {
    _optionsFrom = Screen::COVER;
    showOptions();
  });
  // The money bag is where coins come from: a voucher code.
  bind(cover->bagDollar, [this] { _help->openVoucher(); });
  // Always offered: it is the way to the walkthroughs, more games and the secret room.
  cover->bonusButton->changeEnabledState(true, false);
  bind(cover->bonusButton, [this] { _bonus->showBonus(); });
}

// The page that holds the room, or the page of the furthest open room for 0.
int AppShell::pageOf(int number) const {
  const auto all = rooms();
  int index = 0;
  for (size_t i = 0; i < all.size(); ++i)
    if (number ? all[i] == number : isUnlocked(all[i])) index = int(i);
  return index / ROOMS_PER_PAGE;
}

void AppShell::showLevelSelect(int page) {
  const int pages = std::max(1, (int(rooms().size()) + ROOMS_PER_PAGE - 1) / ROOMS_PER_PAGE);
  _page = std::clamp(page, 0, pages - 1);
  auto screen = std::make_shared<LevelSelectScreen>(uiPackage);
  present(screen, Screen::LEVEL_SELECT);
  screen->leftButton->changeEnabledState(_page > 0, false);
  screen->rightButton->changeEnabledState(_page < pages - 1, false);
  bind(screen->leftButton, [this] { showLevelSelect(_page - 1); });
  bind(screen->rightButton, [this] { showLevelSelect(_page + 1); });
  bind(screen->backButton, [this] { showCover(); });
  fillLevelButtons(*screen);
}

std::shared_ptr<LevelButtonView> AppShell::placeLevelButton(Document& screen, const SpritePtr& slot,
                                                            int number) {
  auto button = std::make_shared<LevelButtonView>(uiPackage);
  button->setX(slot->x());
  button->setY(slot->y());
  const auto& icons = button->icons_levelCollection;
  const size_t icon = number == GameMain::SPECIAL_ROOM ? icons.size() - 1 : size_t(number - 1);
  if (icon < icons.size()) icons[icon]->changeEnabledState(true, false);
  screen.addChild(button);
  _levelButtons.push_back(button);
  return button;
}

void AppShell::fillLevelButtons(LevelSelectScreen& screen) {
  const auto all = rooms();
  for (int slot = 0; slot < ROOMS_PER_PAGE; ++slot) {
    const size_t at = size_t(_page * ROOMS_PER_PAGE + slot);
    if (at >= all.size()) break;
    const int number = all[at];
    auto button = placeLevelButton(screen, screen.levelButtonPositionCollection[size_t(slot)], number);
    const bool open = isUnlocked(number);
    button->lock->changeEnabledState(!open, false);
    button->finished->changeEnabledState(_player.finishedRooms.contains(number), false);
    if (open)
      bind(button->icons, [this, number] { chooseRoom(number); });
    else
      bind(button->icons, [] {});
  }
}

void AppShell::showOptions() {
  auto options = std::make_shared<OptionsScreen>(uiPackage);
  present(options, Screen::OPTIONS);
  showOptionStates();
  bind(options->openSound, [this] { toggleOption(&GameOptions::sound); });
  bind(options->openMusic, [this] { toggleOption(&GameOptions::music); });
  bind(options->openAnimation, [this] { toggleOption(&GameOptions::animation); });
  bind(options->feedback, [this] {
    if (!Utility::openLink("mailto:" + Publisher::feedbackAddress +
                           "?subject=" + percentEncoded(GameFonts::tryToTranslate("feedbackSubject"))))
      answer(ShellNotice::LINK_NOT_OPENED);
  });
  bind(options->mainMenuButton, [this] { showCover(); });
  bind(options->backButton,
       [this] { _optionsFrom == Screen::LEVEL_SELECT ? showLevelSelect(_page) : showCover(); });
}

// Each toggle shows the picture of its setting and hides the other.
void AppShell::showOptionStates() {
  auto options = std::dynamic_pointer_cast<OptionsScreen>(_document);
  if (!options) return;
  auto show = [](const SpritePtr& on, const SpritePtr& off, bool value) {
    on->changeEnabledState(value, false);
    off->changeEnabledState(!value, false);
  };
  show(options->openSound_background, options->closeSound_background, _gameOptions.sound);
  show(options->openMusic_background, options->closeMusic_background, _gameOptions.music);
  show(options->openAnimation_background, options->closeAnimation_background, _gameOptions.animation);
}

void AppShell::toggleOption(bool GameOptions::*option) {
  _gameOptions.*option = !(_gameOptions.*option);
  _gameOptions.apply();
  saveOptions();
  showOptionStates();
}

// The writer reports a write that failed at a later frame step.
void AppShell::saveOptions() {
  _gameOptions.handOver(GameOptions::path(), _optionsReport);
}

void AppShell::optionsNotWritten() {
  rt::Log::write("Could not save the options to " + GameOptions::path());
  _notices->tell(ShellNotice::OPTIONS_NOT_WRITTEN);
}

void AppShell::chooseRoom(int number) {
  if (FileUtility::exists(savePath(number))) return showLoadSave(number);
  enterRoom(number);
}

void AppShell::showLoadSave(int number) {
  _pendingRoom = number;
  auto screen = std::make_shared<LoadSaveScreen>(uiPackage);
  present(screen, Screen::LOAD_SAVE);
  // As wide as the panel behind the buttons, between its top and the first button.
  caption(*screen, "mLoadSaveQuestion", 258, 140, 520, 100, GameFonts::SIZE_FEATURE);
  bind(screen->loadButton, [this, number] { enterRoom(number); });
  bind(screen->resetButton, [this, number] {
    RoomSession(number, {}).forgetSave();
    enterRoom(number);
  });
  bind(screen->backButton, [this] { showLevelSelect(_page); });
  // The background only catches what no button takes.
}

void AppShell::showFinish() {
  _finished = true;
  auto screen = std::make_shared<FinishScreen>(uiPackage);
  present(screen, Screen::FINISH);
  caption(*screen, "mFinishThanks", 118, 420, 800, 120, GameFonts::SIZE_FEATURE_BIG);
}

// The finish screen goes back to the cover at any click.
void AppShell::onStageClick() {
  if (_screen != Screen::FINISH || _actionPending) return;
  _actionPending = true;
  std::weak_ptr<bool> alive = _alive;
  rt::Runtime::get().timers().setTimeout(0, [this, alive] {
    if (alive.expired()) return;
    _actionPending = false;
    if (_screen == Screen::FINISH) showCover();
  });
}

void AppShell::onKey(int code) {
  // The window's close question answers its own keys.
  if (rt::NativeDialog::isOpen()) return;
  // Backspace in a text entry edits the text.
  if (code == rt::Key::BACK && stage() && stage()->focus() && stage()->focus()->stage()) return;
  if (code == rt::Key::ESCAPE || code == rt::Key::BACK) goBack();
}

void AppShell::goBack() {
  if (_help && _help->closeTopPopup()) return;
  switch (_screen) {
    case Screen::LEVEL_SELECT:
    case Screen::FINISH:
      return showCover();
    case Screen::OPTIONS:
      return _optionsFrom == Screen::LEVEL_SELECT ? showLevelSelect(_page) : showCover();
    case Screen::LOAD_SAVE:
      return showLevelSelect(_page);
    case Screen::ROOM:
      if (auto r = room(); r && r->backButtonCanBePressed()) {
        rt::MouseEvent up(rt::EventType::MOUSE_UP);
        r->backButton()->dispatchEvent(up);
        return;
      }
      return leaveToLevelSelect();
    case Screen::NONE:
      // A room that could not be opened: its message leads back to the rooms.
      if (_started && !_document && !room()) showLevelSelect(_page);
      return;
    case Screen::COVER:
      return;
    default:
      _bonus->goBack(_screen);
      return;
  }
}

// Rooms -----------------------------------------------------------------------------

void AppShell::enterRoom(int number) {
  _page = pageOf(number);
  startRoom(number);
}

void AppShell::startRoom(int number) {
  if (_help) _help->closePopups();
  _session.reset();
  clearScreen();
  removeChildren();
  addChild(_popups);
  addChild(_notices);
  _notices->setArea(0, 0);  // a room fills the window
  _screen = Screen::ROOM;
  _roomNumber = number;
  ++_roomVisit;
  RoomSession::Hooks hooks;
  hooks.ready = [this] { onRoomReady(); };
  hooks.restored = [this] {
    reapplyRevealedSteps();
    _help->refreshCounters();
  };
  hooks.failed = [this, number](const std::string&) { showRoomFailure(number); };
  hooks.diamondFound = [this](int id) { onDiamondFound(id); };
  hooks.finished = [this] { leaveRoom(); };
  hooks.notice = [this](const std::string& key) { _notices->tell(key); };
  _session = std::make_unique<RoomSession>(number, std::move(hooks));
  _session->open(*this, _player.foundDiamonds);
}

// Popups and notices stay above the room; its Menu button leads back to the rooms.
void AppShell::onRoomReady() {
  addChild(_popups);
  addChild(_notices);
  if (auto overlay = _session ? _session->overlay() : nullptr) {
    bind(overlay->buttonMenu, [this] { leaveToLevelSelect(); });
    // The door, or the tease, and back into the room where it was.
    const int number = _roomNumber;
    bind(overlay->buttonDiamonds,
         [this, number] { _bonus->showDiamonds([this, number] { resumeRoom(number); }); });
    _help->enterRoom(overlay);
  }
}

// A paid step stays revealed: the replay rebuilt the rest.
void AppShell::reapplyRevealedSteps() {
  auto it = _player.revealedSteps.find(_roomNumber);
  if (it == _player.revealedSteps.end()) return;
  for (int step : it->second) Game::getAnswer(unsigned(step));
}

void AppShell::revealStep(unsigned index) {
  if (_screen != Screen::ROOM) return;
  const auto& states = Game::getCurAnswerState();
  if (index >= states.size()) return;
  Game::getAnswer(index);
  if (_player.revealedSteps[_roomNumber].insert(int(index)).second) saveProgress();
}

// Every input is saved as it is made: leaving only lets the room go.
void AppShell::leaveToLevelSelect() {
  _help->closePopups();
  _session.reset();
  showLevelSelect(_page);
}

void AppShell::onDiamondFound(int id) {
  if (!_player.foundDiamonds.insert(id).second) return;
  saveProgress();
  if (_session) _session->showDiamondCount(_player.foundDiamonds.size());
}

void AppShell::answer(const std::string& key) {
  _notices->answer(key);
}

// The writer reports a write that failed at a later frame step; a state that may not be
// written over is told at once.
bool AppShell::saveProgress() {
  return handOverProgress(_progressReport);
}

bool AppShell::handOverProgress(std::shared_ptr<const rt::FileWriter::Done> done) {
  if (_player.handOver(playerStatePath(), std::move(done))) return true;
  progressNotWritten();
  return false;
}

void AppShell::progressNotWritten() {
  rt::Log::write("Could not save the player's state to " + playerStatePath());
  _notices->tell(ShellNotice::PROGRESS_NOT_WRITTEN);
}

void AppShell::leaveRoom() {
  int finished = _roomNumber;
  _player.finishedRooms.insert(finished);
  // Until the finish is on the disk the room's save is all that holds its progress: it
  // goes when the writer reports the state written (whatever screen shows by then).
  std::weak_ptr<bool> alive = _alive;
  auto kept = [finished] {
    rt::Log::write("The save of room " + std::to_string(finished) + " is kept: its finish is not recorded.");
  };
  auto finish = std::make_shared<const rt::FileWriter::Done>([this, alive, finished, kept](bool written) {
    if (written) return RoomSession(finished, {}).forgetSave();
    kept();
    if (!alive.expired()) progressNotWritten();
  });
  if (!handOverProgress(finish)) kept();
  // The exit zooms onto the door as it is announced: the next screen waits for the zoom,
  // unless the player has left the room meanwhile.
  const double zoomMs = Duration::lowCostAnimationEnabled() ? Duration::outro() * 1000 : 0;
  if (zoomMs <= 0) return goOnFrom(finished);
  rt::Runtime::get().timers().setTimeout(zoomMs, [this, alive, finished, visit = _roomVisit] {
    if (!alive.expired() && _screen == Screen::ROOM && _roomVisit == visit) goOnFrom(finished);
  });
}

void AppShell::goOnFrom(int finished) {
  _session.reset();
  for (int next = finished + 1; next <= GameMain::LAST_ROOM; ++next)
    if (GameMain::doesRoomExist(next)) return enterRoom(next);
  showFinish();
}

// May run from inside the session's own report: the session stays until the next screen.
void AppShell::showRoomFailure(int number) {
  std::string text = Language::shared().getText(ROOM_CANNOT_OPEN);
  if (auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, std::to_string(number));
  showMessage(text);
  // The way back to the rooms, as Escape goes.
  auto back = std::make_shared<InteractiveSprite>();
  back->setName("messageBack");
  back->graphics().beginFill(0x4A4038);
  back->graphics().drawRect(0, 0, MESSAGE_BUTTON_WIDTH, MESSAGE_BUTTON_HEIGHT);
  back->graphics().endFill();
  caption(*back, "mBack", 10, 8, MESSAGE_BUTTON_WIDTH - 20, MESSAGE_BUTTON_HEIGHT - 16,
          GameFonts::SIZE_BUTTON);
  back->setButtonMode(true);
  back->setMouseChildren(false);
  back->setX((Configuration::screenWidth - MESSAGE_BUTTON_WIDTH) / 2);
  back->setY(Configuration::screenHeight / 2 + MESSAGE_BUTTON_HEIGHT);
  addChildAt(back, getChildIndex(_popups.get()));
  bind(back, [this] { showLevelSelect(_page); });
}

void AppShell::showMessage(const std::string& text) {
  if (_help) _help->closePopups();
  clearScreen();
  removeChildren();
  _screen = Screen::NONE;
  // Its own dark ground: light text must not depend on what the stage shows beneath.
  auto ground = std::make_shared<rt::Sprite>();
  ground->graphics().beginFill(0x000000);
  ground->graphics().drawRect(0, 0, Configuration::screenWidth, Configuration::screenHeight);
  ground->graphics().endFill();
  ground->setMouseEnabled(false);
  addChild(ground);
  auto field = rt::TextField::label("Georgia", 28, 0xFFFFFF);
  field->setAutoSize(rt::AutoSize::Left);
  field->setText(text);
  field->setX((Configuration::screenWidth - field->width()) / 2);
  field->setY((Configuration::screenHeight - field->height()) / 2);
  addChild(field);
  addChild(_popups);
  addChild(_notices);
}

}  // namespace qg
