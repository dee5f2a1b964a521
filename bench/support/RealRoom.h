#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"

namespace qg {

class Room;
class InteractiveSprite;

// The real game for a benchmark: the headless services, the build's Data/ with its
// placeholder packages, the registered rooms; walks played through the walk runner.
class RealRoom {
 public:
  // Resets the runtime and the game, as a walk starts.
  static void prepare();
  static void finish();
  // The text of tests/walks/NAME.walk.
  static std::string walkScript(const std::string& name);
  // Plays a script without its replay check; the record it leaves.
  static std::vector<uint8_t> recordOf(const std::string& script);
  // Room NUMBER built by the game with its package, on stage with its overlay.
  static std::shared_ptr<Room> create(int number);
  static void dispose(const std::shared_ptr<Room>& room);
  // A press at the centre of the object's click region, as the mouse gives it.
  static void click(const rt::DisplayObject& object);
  static std::shared_ptr<InteractiveSprite> object(const Room& room, const std::string& dotted);
  // Frames until every fade and pick-up has ended (as the walk runner waits).
  static void settle();
  // The peak resident size of this process so far, in MB (0 where it cannot be read).
  static double peakResidentMegabytes();
};

}  // namespace qg
