/*
 * Drives the game headlessly for benchmarks, by replaying a walk script or by building one room
 * directly. Setup must come first, since rooms and clicks act on the global runtime and its stage.
 * Loading and animation move only when the runtime is advanced, so the helpers step its clock
 * themselves instead of sleeping. Failures to find or build something surface as exceptions.
 */
#include "RealRoom.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "WalkSetup.h"
#include "Walker.h"
#include "escapes/Room.h"
#include "escapes/objects/OverlayView.h"
#include "export/Document.h"
#include "export/objects/InteractiveSprite.h"
#include "game/GameMain.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace qg {

void RealRoom::prepare() {
  WalkSetup::prepare(QG_BINARY_DIR);
  rt::Log::setQuiet(true);
}

void RealRoom::finish() {
  WalkSetup::finish();
}

std::string RealRoom::walkScript(const std::string& name) {
  std::ifstream in(std::string(QG_SOURCE_DIR) + "/tests/walks/" + name + ".walk");
  if (!in) throw std::runtime_error("no walk " + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<uint8_t> RealRoom::recordOf(const std::string& script) {
  Walker walker;
  walker.replayCheck = false;
  auto result = walker.run(script);
  if (!result.ok) throw std::runtime_error("walk failed: " + result.reason);
  return walker.room()->replay();
}

std::shared_ptr<Room> RealRoom::create(int number) {
  std::shared_ptr<Room> made;
  // The callback may run during this call or in a later turn, so the loop below stops as soon as
  // the room is set and gives up after 100 turns.
  GameMain::createRoom(number, [&](const std::shared_ptr<Room>& room) { made = room; });
  // The package loads on a later turn of the loop.
  for (int i = 0; i < 100 && !made; ++i) rt::Runtime::get().advance(16);
  if (!made) throw std::runtime_error("room " + std::to_string(number) + " was not built");
  rt::Runtime::get().stage().addChild(made);
  made->addChild(std::make_shared<OverlayView>());
  return made;
}

void RealRoom::dispose(const std::shared_ptr<Room>& room) {
  room->dispose();
  room->removeFromParent();
}

void RealRoom::click(const rt::DisplayObject& object) {
  rt::Stage& stage = rt::Runtime::get().stage();
  // A separate hit area takes precedence over the object's own shape. Bounds are taken in stage
  // coordinates because the mouse calls expect them: x 100 and width 40 press at 120.
  auto area = object.hitArea();
  rt::Rectangle r = (area ? *area : object).getBounds(&stage);
  const double x = r.x + r.width / 2, y = r.y + r.height / 2;
  stage.mouseDown(x, y);
  stage.mouseUp(x, y);
}

std::shared_ptr<InteractiveSprite> RealRoom::object(const Room& room, const std::string& dotted) {
  // Splits at the first dot: "main.a.b" asks scene "main" for "a.b". Without a dot, the whole text
  // serves as both scene and object name, because npos + 1 wraps to 0.
  const auto dot = dotted.find('.');
  for (const auto& scene : room.scenes())
    if (scene->name() == dotted.substr(0, dot)) return scene->object(dotted.substr(dot + 1));
  throw std::runtime_error("no object " + dotted);
}

void RealRoom::settle() {
  for (int i = 0; i < 40; ++i) rt::Runtime::get().advance(50);
}

double RealRoom::peakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  // The kernel reports this line in kB, so 204800 gives 200; stod skips the leading blanks and
  // stops before the unit.
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

}  // namespace qg
