#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "escapes/InputRecord.h"

namespace qg {

class Room;

// Replays a stored input record into a freshly created room. Every input goes down the
// live path (a mouse-up on the object, the back press, the dialogue tap) with the
// room's sounds off, so the room records it again and its state, steps and record are
// rebuilt. Animations are off while inputs are replayed at once (speed 0); with speed
// above 0 the k-th input runs k × speed ms after the start, animated as configured. A
// replay at once ends early when the program is asked to stop.
class RoomReplayer : public std::enable_shared_from_this<RoomReplayer> {
 public:
  static void replay(Room& room, const std::vector<uint8_t>& record, int speed);

  RoomReplayer(Room& room, const std::vector<uint8_t>& record, int speed);

 private:
  using Input = InputRecord::Input;

  // Puts the switches a replay changed back on every way out, errors included.
  class SwitchGuard {
   public:
    SwitchGuard(RoomReplayer& replayer, bool animations, bool sounds);
    ~SwitchGuard();
    SwitchGuard(const SwitchGuard&) = delete;
    SwitchGuard& operator=(const SwitchGuard&) = delete;
    void dismiss() { _active = false; }

   private:
    RoomReplayer& _replayer;
    bool _animations;
    bool _sounds;
    bool _previousAnimations;
    bool _active = true;
  };

  bool accepts() const;
  bool roomAlive() const;
  bool perform(const Input& input);
  bool click(const Input& input);
  void runNow();
  void schedule();
  void runScheduled(size_t k);
  void finish();
  void restoreSounds();

  Room& _room;
  std::weak_ptr<bool> _alive;
  std::vector<uint8_t> _record;
  int _speed;
  std::vector<Input> _inputs;
  bool _previousSoundsDisabled;
  bool _finished = false;
};

}  // namespace qg
