#include "shell/RoomSession.h"

#include "escapes/Room.h"
#include "escapes/events/DiamondFoundEvent.h"
#include "escapes/objects/OverlayView.h"
#include "game/GameMain.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "shell/RecordCheck.h"
#include "shell/SafeFiles.h"
#include "shell/ShellNotice.h"
#include "util/FileUtility.h"

namespace qg {

RoomSession::RoomSession(int number, Hooks hooks) : _number(number), _hooks(std::move(hooks)) {}

RoomSession::~RoomSession() {
  close();
}

std::string RoomSession::savePath(int roomNumber) {
  return FileUtility::storageDirectory() + "/room" + std::to_string(roomNumber) + ".save";
}

void RoomSession::open(rt::DisplayObject& parent, const std::set<int>& foundDiamonds) {
  std::weak_ptr<bool> alive = _alive;
  auto* where = &parent;
  GameMain::createRoom(
      _number,
      [this, alive, where, foundDiamonds](const std::shared_ptr<Room>& room) {
        if (!alive.expired()) onReady(room, *where, foundDiamonds);
      },
      [this, alive](const std::string& reason) {
        if (alive.expired()) return;
        rt::Log::write("Room " + std::to_string(_number) + " cannot be opened: " + reason);
        if (_hooks.failed) _hooks.failed(reason);
      });
}

void RoomSession::onReady(const std::shared_ptr<Room>& room, rt::DisplayObject& parent,
                          const std::set<int>& found) {
  _room = room;
  parent.addChild(room);
  _overlay = std::make_shared<OverlayView>();
  room->addChild(_overlay);
  showDiamondCount(found.size());
  // Someone may hold the room past this session: its listeners go quiet with the session.
  std::weak_ptr<bool> alive = _alive;
  room->addEventListener(Room::ROOM_CHANGED, [this, alive](rt::Event&) {
    if (!alive.expired()) save();
  });
  room->addEventListener(DiamondFoundEvent::FOUND, [this, alive](rt::Event& e) {
    if (!alive.expired() && _hooks.diamondFound) _hooks.diamondFound(static_cast<DiamondFoundEvent&>(e).id);
  });
  room->addEventListener(Room::ROOM_FINISHED, [this, alive](rt::Event&) {
    if (!alive.expired()) onFinished();
  });
  for (int id : found) room->markDiamondAsFound(id);
  if (_hooks.ready) _hooks.ready();
  restore();
  if (_room && !_room->wasDisposed() && _hooks.restored) _hooks.restored();
}

void RoomSession::restore() {
  std::string path = savePath(_number);
  if (!FileUtility::exists(path)) return;
  auto record = FileUtility::readBytesNow(path);
  std::string problem = record ? RecordCheck::problem(*_room, *record) : "it cannot be read";
  if (!problem.empty()) return keepSaveAside(problem);
  const bool cut = RecordCheck::wholeLength(*record) < record->size();
  if (cut) {
    rt::Log::write("The save of room " + std::to_string(_number) +
                   " ends inside an input; the whole inputs before it are kept.");
    record->resize(RecordCheck::wholeLength(*record));
  }
  _restoring = true;
  _room->loadFromReplay(*record);
  _restoring = false;
  if (!_room || _room->wasDisposed()) return;
  rt::Log::write("Restored room " + std::to_string(_number) + " from " + std::to_string(record->size() - 2) +
                 " bytes of inputs.");
  // Inputs that no longer take effect (a diamond found on an earlier visit and hidden
  // since, a click on an object that takes none, a back press the button could not
  // take) drop out as the room re-records itself; the save follows the room.
  if (_room->replay() != *record)
    rt::Log::write("Inputs of room " + std::to_string(_number) + " that no longer take effect dropped out.");
  if (cut || _room->replay() != *record) save();
}

void RoomSession::keepSaveAside(const std::string& problem) {
  rt::Log::write("The save of room " + std::to_string(_number) + " is not used: " + problem +
                 ". It is kept aside and the room starts fresh.");
  SafeFiles::keepAside(savePath(_number));
  if (_hooks.notice) _hooks.notice(ShellNotice::SAVE_SET_ASIDE);
}

void RoomSession::save() {
  if (_restoring || !_room || _leaving) return;
  if (FileUtility::writeBytesToFile(_room->replay(), savePath(_number))) return;
  rt::Log::write("Could not save room " + std::to_string(_number));
  if (_hooks.notice) _hooks.notice(ShellNotice::SAVE_NOT_WRITTEN);
}

void RoomSession::onFinished() {
  // The exit may be announced more than once (and during a replay): leave once, and
  // only after the event that announced it has run its course.
  if (_leaving) return;
  _leaving = true;
  std::weak_ptr<bool> alive = _alive;
  rt::Runtime::get().timers().setTimeout(0, [this, alive] {
    if (alive.expired() || !_hooks.finished) return;
    auto finished = _hooks.finished;  // the shell may end this session from it
    finished();
  });
}

bool RoomSession::forgetSave() {
  std::string path = savePath(_number);
  return !FileUtility::exists(path) || FileUtility::removeFile(path);
}

void RoomSession::showDiamondCount(size_t count) {
  if (_overlay) _overlay->buttonDiamonds_text->setText(std::to_string(count));
}

void RoomSession::close() {
  _alive = std::make_shared<bool>(true);  // nothing scheduled for the old room runs
  if (!_room) return;
  _room->dispose();
  _room->removeFromParent();
  _room.reset();
  _overlay.reset();
}

}  // namespace qg
