/*
 * Runs the game as a chain of rooms, one session at a time. Arrival on the stage triggers begin,
 * which prepares the room table, the screen size and the player's state before it starts the first
 * room. From then on the session drives the shell through its hooks: a newly found diamond is
 * saved at once, and a finished room is recorded and followed by the next existing one, or by a
 * closing message. The hooks capture the shell, so the session must not outlive it.
 */
#include "shell/AppShell.h"

#include "core/Configuration.h"
#include "escapes/Room.h"
#include "escapes/objects/OverlayView.h"
#include "game/GameMain.h"
#include "rooms/RoomTable.h"
#include "runtime/Log.h"
#include "runtime/TextField.h"
#include "shell/RoomSession.h"
#include "shell/ShellNotice.h"
#include "util/FileUtility.h"

namespace qg {

AppShell::AppShell(Options options) : _options(options), _notices(std::make_shared<ShellNotice>()) {
  setName("AppShell");
  addEventListener(rt::EventType::ADDED_TO_STAGE, [this](rt::Event& e) {
    if (e.target() == this) begin();
  });
}

AppShell::~AppShell() {
  OverlayView::tipCoins = nullptr;  // it reads our player state
  // Released by hand because members die in reverse order: _player and _notices would otherwise go
  // before the session whose hooks use them.
  _session.reset();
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

void AppShell::begin() {
  if (_roomNumber != 0 || _finished) return;  // already running
  RoomTable::install();
  GameMain::init();
  rt::Stage* stage = this->stage();
  Configuration::screenWidth = int(stage->stageWidth());
  Configuration::screenHeight = int(stage->stageHeight());
  addChild(_notices);
  if (int n = FileUtility::clearInterruptedWrites(FileUtility::storageDirectory()))
    rt::Log::write("Cleared " + std::to_string(n) + " files of writes that were cut short.");
  if (_player.load(playerStatePath()) == PlayerState::Loaded::KEPT_ASIDE)
    _notices->tell(ShellNotice::PROGRESS_SET_ASIDE);
  // Reads the count at each call, so the caller gets the current number and not a copy from
  // loading time.
  OverlayView::tipCoins = [this] { return _player.tipCoins; };
  int first = _options.firstRoom;
  if (!GameMain::isPlayableRoom(first)) {
    rt::Log::write("There is no room " + std::to_string(first) + "; starting room " +
                   std::to_string(GameMain::FIRST_ROOM) + ".");
    first = GameMain::FIRST_ROOM;
  }
  startRoom(first);
}

void AppShell::startRoom(int number) {
  _session.reset();
  _roomNumber = number;
  RoomSession::Hooks hooks;
  hooks.ready = [this] { onRoomReady(); };
  hooks.failed = [this, number](const std::string&) {
    showMessage("Room " + std::to_string(number) + " cannot be opened.");
  };
  hooks.diamondFound = [this](int id) { onDiamondFound(id); };
  hooks.finished = [this] { leaveRoom(); };
  hooks.notice = [this](const std::string& key) { _notices->tell(key); };
  _session = std::make_unique<RoomSession>(number, std::move(hooks));
  _session->open(*this, _player.foundDiamonds);
}

// Notices stay above the room.
void AppShell::onRoomReady() {
  addChild(_notices);
}

void AppShell::onDiamondFound(int id) {
  // insert reports false for a diamond already held, which spares a second write and display
  // update.
  if (!_player.foundDiamonds.insert(id).second) return;
  saveProgress();
  if (_session) _session->showDiamondCount(_player.foundDiamonds.size());
}

bool AppShell::saveProgress() {
  // save also returns false, without trying, when load could not move a damaged file aside.
  if (_player.save(playerStatePath())) return true;
  rt::Log::write("Could not save the player's state to " + playerStatePath());
  _notices->tell(ShellNotice::PROGRESS_NOT_WRITTEN);
  return false;
}

void AppShell::leaveRoom() {
  int finished = _roomNumber;
  _player.finishedRooms.insert(finished);
  // Until the finish is on the disk the room's save is all that holds its progress.
  if (saveProgress())
    _session->forgetSave();
  else
    rt::Log::write("The save of room " + std::to_string(finished) + " is kept: its finish is not recorded.");
  _session.reset();
  // Numbers without a room are skipped: after room 3, with no room 4, it goes on to room 5 if that
  // exists.
  for (int next = finished + 1; next <= GameMain::LAST_ROOM; ++next)
    if (GameMain::doesRoomExist(next)) return startRoom(next);
  _finished = true;
  showMessage("You have escaped from every room. Thank you for playing!");
}

void AppShell::showMessage(const std::string& text) {
  removeChildren();
  auto field = DisplayObject::create<rt::TextField>();
  rt::TextFormat format;
  format.font = "Georgia";
  format.size = 28;
  format.color = 0xFFFFFF;
  field->setDefaultTextFormat(format);
  field->setSelectable(false);
  field->setAutoSize(rt::AutoSize::Left);
  field->setText(text);
  // Measured after setText, because automatic sizing makes the width depend on the text: a field
  // 400 wide on a screen 1000 wide starts at 300.
  field->setX((Configuration::screenWidth - field->width()) / 2);
  field->setY((Configuration::screenHeight - field->height()) / 2);
  addChild(field);
  addChild(_notices);
}

}  // namespace qg
