#include "shell/AppShell.h"

#include "core/Configuration.h"
#include "escapes/Room.h"
#include "escapes/events/DiamondFoundEvent.h"
#include "escapes/objects/OverlayView.h"
#include "game/GameMain.h"
#include "rooms/RoomTable.h"
#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "shell/RecordCheck.h"
#include "shell/SafeFiles.h"
#include "util/FileUtility.h"

namespace qg {

AppShell::AppShell(Options options) : _options(options) {
  setName("AppShell");
  addEventListener(rt::EventType::ADDED_TO_STAGE, [this](rt::Event& e) {
    if (e.target() == this) begin();
  });
}

AppShell::~AppShell() {
  OverlayView::tipCoins = nullptr;  // it reads our player state
  if (_room) _room->dispose();
}

std::string AppShell::savePath(int roomNumber) {
  return FileUtility::storageDirectory() + "/room" + std::to_string(roomNumber) + ".save";
}

std::string AppShell::playerStatePath() {
  return FileUtility::storageDirectory() + "/player.state";
}

void AppShell::begin() {
  if (_roomNumber != 0 || _finished) return;  // already running
  RoomTable::install();
  GameMain::init();
  rt::Stage* stage = this->stage();
  Configuration::screenWidth = int(stage->stageWidth());
  Configuration::screenHeight = int(stage->stageHeight());
  _player.load(playerStatePath());
  OverlayView::tipCoins = [this] { return _player.tipCoins; };
  int first = _options.firstRoom;
  if (!GameMain::doesRoomExist(first) &&
      !(first >= GameMain::SPECIAL_ROOM && GameMain::doesRoomSpecialExist(first - 665))) {
    rt::Log::write("There is no room " + std::to_string(first) + "; starting room 1.");
    first = 1;
  }
  startRoom(first);
}

void AppShell::startRoom(int number) {
  _roomNumber = number;
  _leaving = false;
  std::weak_ptr<bool> alive = _alive;
  GameMain::createRoom(
      number,
      [this, alive, number](const std::shared_ptr<Room>& room) {
        if (!alive.expired()) onRoomReady(room, number);
      },
      [this, alive, number](const std::string& reason) {
        if (alive.expired()) return;
        rt::Log::write("Room " + std::to_string(number) + " cannot be opened: " + reason);
        showMessage("Room " + std::to_string(number) + " cannot be opened.");
      });
}

void AppShell::onRoomReady(const std::shared_ptr<Room>& room, int number) {
  _room = room;
  addChild(room);
  _overlay = std::make_shared<OverlayView>();
  room->addChild(_overlay);
  updateCounters();
  room->addEventListener(Room::ROOM_CHANGED, [this](rt::Event&) { onRoomChanged(); });
  room->addEventListener(DiamondFoundEvent::FOUND,
                         [this](rt::Event& e) { onDiamondFound(static_cast<DiamondFoundEvent&>(e).id); });
  room->addEventListener(Room::ROOM_FINISHED, [this](rt::Event&) { onRoomFinished(); });
  restore(*room, number);
}

void AppShell::restore(Room& room, int number) {
  for (int id : _player.foundDiamonds) room.markDiamondAsFound(id);
  std::string path = savePath(number);
  if (!rt::Files::exists(path)) return;
  auto record = rt::Files::readBytes(path);
  std::string problem = record ? RecordCheck::problem(room, *record) : "it cannot be read";
  if (!problem.empty()) {
    keepSaveAside(path, number, problem);
    return;
  }
  _restoring = true;
  room.loadFromReplay(*record);
  _restoring = false;
  rt::Log::write("Restored room " + std::to_string(number) + " from " + std::to_string(record->size() - 2) +
                 " bytes of inputs.");
  // Inputs that no longer take effect (a diamond found on an earlier visit and hidden
  // since, a click on an object that takes none) drop out as the room re-records
  // itself; the save follows the room.
  if (room.replay() != *record) {
    rt::Log::write("Inputs of room " + std::to_string(number) + " that no longer take effect dropped out.");
    rt::Files::writeBytes(path, room.replay());
  }
}

void AppShell::keepSaveAside(const std::string& path, int number, const std::string& problem) {
  rt::Log::write("The save of room " + std::to_string(number) + " is not used: " + problem +
                 ". It is kept aside and the room starts fresh.");
  SafeFiles::keepAside(path);
}

void AppShell::onRoomChanged() {
  if (_restoring || !_room || _leaving) return;
  if (!rt::Files::writeBytes(savePath(_roomNumber), _room->replay()))
    rt::Log::write("Could not save room " + std::to_string(_roomNumber));
}

void AppShell::onDiamondFound(int id) {
  if (!_player.foundDiamonds.insert(id).second) return;
  _player.save(playerStatePath());
  updateCounters();
}

void AppShell::onRoomFinished() {
  // The exit may be announced more than once (and during a replay): leave once, and
  // only after the event that announced it has run its course.
  if (_leaving) return;
  _leaving = true;
  std::weak_ptr<bool> alive = _alive;
  rt::Runtime::get().timers().setTimeout(0, [this, alive] {
    if (!alive.expired() && _leaving) leaveRoom();
  });
}

void AppShell::leaveRoom() {
  int finished = _roomNumber;
  _player.finishedRooms.insert(finished);
  _player.save(playerStatePath());
  rt::Files::removeAll(savePath(finished));  // a finished room starts afresh next time
  closeRoom();
  for (int next = finished + 1; next <= 15; ++next)
    if (GameMain::doesRoomExist(next)) return startRoom(next);
  _finished = true;
  showMessage("You have escaped from every room. Thank you for playing!");
}

void AppShell::closeRoom() {
  if (!_room) return;
  _room->dispose();
  removeChild(_room);
  _room.reset();
  _overlay.reset();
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
  field->setX((Configuration::screenWidth - field->width()) / 2);
  field->setY((Configuration::screenHeight - field->height()) / 2);
  addChild(field);
}

void AppShell::updateCounters() {
  if (_overlay) _overlay->buttonDiamonds_text->setText(std::to_string(_player.foundDiamonds.size()));
}

}  // namespace qg
