#include "escapes/RoomReplayer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "escapes/Actor.h"
#include "escapes/Room.h"
#include "runtime/Log.h"
#include "runtime/StopRequest.h"
#include "util/Transition.h"

namespace qg {

namespace {
constexpr const char* TOO_SHORT = "NOTE(Varnek): Replay is shorter than its header. Aborting loading.";
constexpr const char* VERSION_MISMATCH =
    "NOTE(Varnek): Room version doesn't match the save version. Aborting loading.";
constexpr const char* FORMAT_MISMATCH =
    "NOTE(Varnek): Replay has a different format version than this system supports. Aborting loading.";
constexpr const char* ALREADY_PLAYED =
    "NOTE(Varnek): This room has already some content in it. Replay can't be done.";
constexpr const char* CLICK_FAILED = "NOTE(Varnek): Replay click has failed";
constexpr const char* STILL_REPLAYING =
    "NOTE(Varnek): This room is still replaying a record. Replay can't be done.";

// Rooms (by their alive token) whose timed replay has inputs still to come: a second
// replay into one of them would record every input twice.
std::vector<std::weak_ptr<bool>>& pendingReplays() {
  static std::vector<std::weak_ptr<bool>> pending;
  return pending;
}

bool isReplaying(const Room& room) {
  auto& pending = pendingReplays();
  std::erase_if(pending, [](const auto& token) { return token.expired(); });
  auto token = room.aliveToken().lock();
  return std::any_of(pending.begin(), pending.end(), [&](const auto& t) { return t.lock() == token; });
}

void endReplaying(const Room& room) {
  auto token = room.aliveToken().lock();
  std::erase_if(pendingReplays(), [&](const auto& t) { return t.expired() || t.lock() == token; });
}
}  // namespace

// ---------------------------------------------------------------- switches

RoomReplayer::SwitchGuard::SwitchGuard(RoomReplayer& replayer, bool animations, bool sounds)
    : _replayer(replayer),
      _animations(animations),
      _sounds(sounds),
      _previousAnimations(Transition::enabled) {
  if (_animations) Transition::enabled = false;
}

RoomReplayer::SwitchGuard::~SwitchGuard() {
  if (!_active) return;
  if (_animations) Transition::enabled = _previousAnimations;
  if (_sounds) _replayer.restoreSounds();
}

void RoomReplayer::restoreSounds() {
  if (roomAlive()) _room.setSoundsDisabled(_previousSoundsDisabled);
}

// ---------------------------------------------------------------- start

void RoomReplayer::replay(Room& room, const std::vector<uint8_t>& record, int speed) {
  if (room.wasDisposed()) return;
  if (isReplaying(room)) {
    rt::Log::write(STILL_REPLAYING);
    return;
  }
  // A handler may let go of the room (the shell leaving it at its exit): keep it for
  // the length of the call.
  auto keep = room.weak_from_this().lock();
  auto replayer = std::make_shared<RoomReplayer>(room, record, speed);
  if (!replayer->accepts()) return;
  // An input cut off by the end of the record stays, so that it fails in its turn.
  replayer->_inputs = InputRecord::readInputs(record);
  if (speed > 0) {
    replayer->schedule();
  } else {
    replayer->runNow();
  }
}

// The record is copied: the room's own record grows while it is replayed.
RoomReplayer::RoomReplayer(Room& room, const std::vector<uint8_t>& record, int speed)
    : _room(room),
      _alive(room.aliveToken()),
      _record(record),
      _speed(speed),
      _previousSoundsDisabled(room.soundsDisabled()) {}

bool RoomReplayer::accepts() const {
  switch (InputRecord::checkHeader(_record, _room.version())) {
    case InputRecord::Header::TooShort:
      rt::Log::write(TOO_SHORT);
      return false;
    case InputRecord::Header::OtherRoomVersion:
      rt::Log::write(VERSION_MISMATCH);
      return false;
    case InputRecord::Header::OtherFormat:
      rt::Log::write(FORMAT_MISMATCH);
      return false;
    case InputRecord::Header::Usable:
      break;
  }
  if (_room._record.hasInputs()) {
    rt::Log::write(ALREADY_PLAYED);
    return false;
  }
  return true;
}

bool RoomReplayer::roomAlive() const {
  return !_alive.expired() && !_room.wasDisposed();
}

// ---------------------------------------------------------------- one input

// False when the input is a click that cannot be resolved: the replay ends there.
bool RoomReplayer::perform(const Input& input) {
  _room.setSoundsDisabled(true);
  switch (input.kind) {
    case Input::Kind::BackButton: {
      rt::MouseEvent up(rt::EventType::MOUSE_UP);
      _room._backButton->dispatchEvent(up);
      return true;
    }
    case Input::Kind::Actor:
      // Without a dialogue box no tap can have been recorded: nothing to do.
      if (_room._actor) _room._actor->simulateClick();
      return true;
    case Input::Kind::Own:
      if (input.whole && _room.replayOwnInput(input.payload)) return true;
      break;
    case Input::Kind::Click:
      if (click(input)) return true;
      break;
  }
  rt::Log::write(CLICK_FAILED);
  return false;
}

bool RoomReplayer::click(const Input& input) {
  if (!input.whole) return false;
  const size_t scene = static_cast<size_t>(input.scene);
  if (scene >= _room._scenes.size() || !_room._scenes[scene]) return false;
  const Sprites& objects = _room._scenes[scene]->allObjects();
  const size_t index = static_cast<size_t>(input.object);
  if (index >= objects.size() || !objects[index]) return false;
  // The object's own listeners run the live click path (an item's are the inventory's).
  rt::MouseEvent up(rt::EventType::MOUSE_UP);
  objects[index]->dispatchEvent(up);
  return true;
}

// ---------------------------------------------------------------- at once

void RoomReplayer::runNow() {
  {
    SwitchGuard guard(*this, true, true);
    // A stop signal ends the game between frames: a long record must not hold it up.
    for (const Input& input : _inputs) {
      if (rt::StopRequest::pending() || !roomAlive() || !perform(input)) break;
    }
  }
  if (roomAlive()) _room.syncBackButtonVisibility();
}

// ---------------------------------------------------------------- over time

void RoomReplayer::schedule() {
  if (_inputs.empty()) {
    finish();
    return;
  }
  // Only scheduling happens here; the inputs run later with animations as configured.
  SwitchGuard guard(*this, true, false);
  pendingReplays().push_back(_room.aliveToken());
  for (size_t k = 0; k < _inputs.size(); ++k) {
    auto self = shared_from_this();
    _room.scheduleOwned(static_cast<double>(k + 1) * _speed, [self, k] { self->runScheduled(k); });
  }
}

void RoomReplayer::runScheduled(size_t k) {
  if (_finished) return;
  if (!roomAlive()) {
    _finished = true;
    return;
  }
  // An error in a step ends the replay, with the sound switch put back.
  _finished = true;
  SwitchGuard onError(*this, false, true);
  const bool resolved = perform(_inputs[k]);
  onError.dismiss();
  _finished = false;
  if (!resolved || k + 1 == _inputs.size()) finish();
}

// The end of a replay over time: later steps do nothing, the sound switch goes back.
void RoomReplayer::finish() {
  _finished = true;
  if (!roomAlive()) return;
  endReplaying(_room);
  restoreSounds();
  _room.syncBackButtonVisibility();
}

}  // namespace qg
