#include "shell/RoomSession.h"

#include "escapes/Room.h"
#include "escapes/events/DiamondFoundEvent.h"
#include "escapes/objects/OverlayView.h"
#include "game/GameMain.h"
#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/StopRequest.h"
#include "runtime/TextField.h"
#include "shell/RecordCheck.h"
#include "shell/SafeFiles.h"
#include "shell/ShellNotice.h"
#include "util/FileUtility.h"

namespace qg {

RoomSession::RoomSession(int number, Hooks hooks)
    : _number(number), _hooks(std::move(hooks)), _savePath(savePath(number)) {}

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
  rt::Runtime::get().fileWriter().settle(_savePath);  // the last visit's save, or its removal
  if (!FileUtility::exists(_savePath)) return;
  auto record = FileUtility::readBytesNow(_savePath, rt::Files::MAX_SAVE_BYTES);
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
  if (rt::StopRequest::pending()) {
    // The replay stopped part way: the room holds less than its save, which stays.
    rt::Log::write("The restore of room " + std::to_string(_number) + " stopped: the game is asked to end.");
    _saveHeld = true;
    return;
  }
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
  SafeFiles::keepAside(_savePath);
  if (_hooks.notice) _hooks.notice(ShellNotice::SAVE_SET_ASIDE);
}

// The press hands the record over and goes on; the disk is the writer's.
void RoomSession::save() {
  if (_restoring || _saveHeld || !_room || _leaving) return;
  if (!_saveReport) {
    std::weak_ptr<bool> alive = _alive;
    const int number = _number;
    _saveReport = std::make_shared<const rt::FileWriter::Done>([this, alive, number](bool written) {
      if (written) return;
      rt::Log::write("Could not save room " + std::to_string(number));
      if (!alive.expired() && _hooks.notice) _hooks.notice(ShellNotice::SAVE_NOT_WRITTEN);
    });
  }
  rt::Runtime::get().fileWriter().write(_savePath, _room->replay(), _saveReport);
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

void RoomSession::forgetSave() {
  const int number = _number;
  rt::Runtime::get().fileWriter().remove(
      _savePath, std::make_shared<const rt::FileWriter::Done>([number](bool removed) {
        if (!removed) rt::Log::write("Could not remove the save of room " + std::to_string(number));
      }));
}

void RoomSession::showDiamondCount(size_t count) {
  if (_overlay) _overlay->buttonDiamonds_text->setText(std::to_string(count));
}

// Leaving: the room's last inputs go to the disk at the next frame step, the frame
// thread not waiting for them; reading the save again waits for them (restore).
void RoomSession::close() {
  _alive = std::make_shared<bool>(true);  // nothing scheduled for the old room runs
  if (!_room) return;
  _saveReport.reset();
  _room->dispose();
  _room->removeFromParent();
  _room.reset();
  _overlay.reset();
}

}  // namespace qg
