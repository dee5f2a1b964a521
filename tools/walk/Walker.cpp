/*
 * Drives one room from a text script and judges the outcome. Each line is split into words and
 * becomes a mouse action, a screenshot or an expectation; mouse actions first check what the stage
 * would hit, then let the runtime's clock run on. Listeners attached when the room is created
 * gather messages, diamonds and the exit for later expectations. A failed check throws from
 * wherever it is found, and run turns that into the result. After the last line the room's record
 * can be replayed into a second room and compared with a pinned one.
 */
#include "Walker.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "PinnedRecord.h"
#include "core/Configuration.h"
#include "escapes/Actor.h"
#include "escapes/Game.h"
#include "escapes/InputRecord.h"
#include "escapes/Inventory.h"
#include "escapes/Room.h"
#include "escapes/SceneStack.h"
#include "escapes/events/DiamondFoundEvent.h"
#include "escapes/events/GameplayEvent.h"
#include "escapes/objects/OverlayView.h"
#include "export/Document.h"
#include "export/objects/InteractiveSprite.h"
#include "game/GameMain.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"
#include "runtime/sdl/SdlImageCodec.h"
#include "runtime/sdl/SdlRasterizer.h"

namespace qg {
namespace {

struct WalkFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A number of the script (a whole one unless fractions are allowed), or a failure
// that names the line.
double number(const std::string& word, const std::string& line, bool whole = true) {
  // stod accepts a numeric start, so the used length must cover the word: 12abc is refused. The
  // limit of 1e9 keeps the callers' casts to int in range. An exception from stod falls through to
  // the failure below.
  try {
    size_t used = 0;
    double value = std::stod(word, &used);
    if (used == word.size() && std::isfinite(value) && std::abs(value) < 1e9 &&
        (!whole || std::floor(value) == value))
      return value;
  } catch (const std::exception&) {
  }
  throw WalkFailure(line + ": " + word + " is not " + (whole ? "a whole number" : "a number"));
}

std::string describe(rt::DisplayObject* node) {
  if (!node) return "nothing";
  // Named the way a script would name it, such as Room1Main.well. Other nodes get the names of
  // their parents in front, up to but not including the stage.
  if (auto* s = dynamic_cast<InteractiveSprite*>(node); s && !s->documentName.empty())
    return s->documentName + "." + s->name();
  std::string path = node->name();
  for (auto* p = node->parent(); p && !dynamic_cast<rt::Stage*>(p); p = p->parent())
    path = p->name() + "." + path;
  return path;
}

}  // namespace

Walker::Walker() = default;

Walker::~Walker() {
  if (_room) _room->dispose();
}

void Walker::fail(const std::string& reason) {
  throw WalkFailure(reason);
}

std::shared_ptr<Room> Walker::createRoom(int number) {
  if (open) {
    auto opened = open(number);
    if (!opened) fail("room " + std::to_string(number) + " was not opened");
    return opened;
  }
  std::shared_ptr<Room> made;
  std::string failure;
  // One of the two callbacks reports the outcome, at once or on a later turn. The loop below waits
  // for it for at most 100 steps of 16 ms, 1.6 seconds of the runtime's clock.
  GameMain::createRoom(
      number, [&](const std::shared_ptr<Room>& room) { made = room; },
      [&](const std::string& reason) { failure = reason; });
  // A package loads on a later turn of the loop.
  for (int i = 0; i < 100 && !made && failure.empty(); ++i) rt::Runtime::get().advance(16);
  if (!made)
    fail("room " + std::to_string(number) + " was not built" + (failure.empty() ? "" : ": " + failure));
  rt::Runtime::get().stage().addChild(made);
  made->addChild(std::make_shared<OverlayView>());
  return made;
}

void Walker::listen(Room& room) {
  // An exit message marks the room as finished just as the ROOM_FINISHED event does, so either
  // satisfies "expect finished".
  auto hear = [this](rt::Event& e) {
    const std::string& m = static_cast<GameplayEvent&>(e).message;
    ++_messages;
    _sinceExpect.push_back(m);
    if (m.rfind("room.exit.", 0) == 0) _finished = true;
    if (out) out("  " + m);
  };
  room.messages().addEventListener(GameplayEvent::GAMEPLAY_CHANGE, hear);
  room.addEventListener(Room::ROOM_FINISHED, [this](rt::Event&) { _finished = true; });
  room.addEventListener(DiamondFoundEvent::FOUND,
                        [this](rt::Event& e) { _diamonds.push_back(static_cast<DiamondFoundEvent&>(e).id); });
}

// Long enough for every fade and pick-up to end, in frame-sized steps.
void Walker::settle() {
  // 40 steps of 50 ms make 2 seconds on the runtime's clock.
  for (int i = 0; i < 40; ++i) rt::Runtime::get().advance(50);
}

std::shared_ptr<InteractiveSprite> Walker::findObject(const std::string& dotted) const {
  // Splits at the first dot: Room1Main.well is object well in scene Room1Main. Further dots stay
  // in the object's name.
  auto dot = dotted.find('.');
  if (dot == std::string::npos) return nullptr;
  std::string doc = dotted.substr(0, dot), name = dotted.substr(dot + 1);
  for (const auto& scene : _room->scenes())
    if (scene->name() == doc) return scene->object(name);
  return nullptr;
}

void Walker::clickNode(rt::DisplayObject& node, rt::DisplayObject& region, const std::string& label) {
  rt::Stage& stage = rt::Runtime::get().stage();
  // Bounds are taken in stage coordinates, where the mouse events happen. The region only supplies
  // the point; the node is what must receive the click.
  rt::Rectangle r = region.getBounds(&stage);
  if (r.isEmpty()) fail(label + ": it has no click region (size 0)");
  clickAt(node, {r.x + r.width / 2, r.y + r.height / 2}, label);
}

void Walker::clickAt(rt::DisplayObject& node, rt::Point at, const std::string& label) {
  rt::Stage& stage = rt::Runtime::get().stage();
  const double x = at.x, y = at.y;
  // The topmost object at the point must be the node itself. Anything covering it fails the walk
  // and is named, so a script cannot click what a player could not reach.
  rt::DisplayObject* hit = stage.hitTest({x, y});
  if (hit != &node)
    fail(label + ": " + describe(hit) + " takes the click at (" + std::to_string(int(x)) + ", " +
         std::to_string(int(y)) + ")");
  // Only the mouse events run inside press. Settling stays outside, so a benchmark does not time
  // the animations.
  press([&] {
    stage.mouseDown(x, y);
    stage.mouseUp(x, y);
  });
  settle();
}

// The document an object belongs to, whose coordinates a script's points are in.
rt::DisplayObject& Walker::canvasOf(rt::DisplayObject& object) {
  // Climbs to the nearest Document above the object; without one, the object's own coordinates are
  // used.
  rt::DisplayObject* canvas = object.parent();
  while (canvas && !dynamic_cast<Document*>(canvas)) canvas = canvas->parent();
  return canvas ? *canvas : object;
}

void Walker::clickObject(const std::shared_ptr<InteractiveSprite>& target, const std::string& label) {
  auto area = target->hitArea();
  clickNode(*target, area ? *area : *target, label);
}

// The middle of the item's slot: a picture larger than its slot reaches off screen.
void Walker::clickItem(const std::shared_ptr<InteractiveSprite>& item, const std::string& label) {
  rt::DisplayObject* slot = item->parent();
  if (!slot) fail(label + ": the item is in no slot");
  // Half the configured item size, measured in the slot's coordinates and converted to the stage's
  // by localToGlobal.
  rt::Point middle{Configuration::itemWidth / 2.0, Configuration::itemHeight / 2.0};
  clickAt(*item, slot->localToGlobal(middle), label);
}

void Walker::command(const std::vector<std::string>& w, const std::string& line) {
  const std::string& verb = w[0];
  if (verb == "room") {
    if (_room) fail("only the first line may create the room");
    if (w.size() != 2) fail("usage: room N");
    _roomNumber = int(number(w[1], line));
    // An unknown number builds the engine's empty room, which would pass every walk.
    if (!GameMain::isPlayableRoom(_roomNumber)) fail(line + ": the game has no room " + w[1]);
    _room = createRoom(_roomNumber);
    // Listening starts before settling, so messages announced meanwhile are there for the first
    // expect.
    listen(*_room);
    settle();
    return;
  }
  if (!_room) fail("the first line must be: room N");
  if (verb == "click" && (w.size() == 2 || w.size() == 4)) {
    auto target = findObject(w[1]);
    if (!target) fail(line + ": no such object");
    // Two words mean the centre of the region, four give a point in the document's coordinates,
    // with fractions allowed.
    if (w.size() == 2) return clickObject(target, line);
    // A region partly covered by a later object's: the point names the uncovered part.
    rt::Point at{number(w[2], line, false), number(w[3], line, false)};
    clickAt(*target, canvasOf(*target).localToGlobal(at), line);
  } else if (verb == "item" && w.size() == 2) {
    for (const auto& item : _room->inventory()->items())
      if (item->name() == w[1]) return clickItem(item, line);
    fail(line + ": the inventory holds no " + w[1]);
  } else if (verb == "back" && w.size() == 1) {
    clickNode(*_room->backButton(), *_room->backButton(), line);
  } else if (verb == "tap" && w.size() == 1) {
    if (!_room->actor()) fail("tap: the room has no dialogue box");
    clickNode(*_room->actor()->background(), *_room->actor()->background(), line);
  } else if (verb == "drag" && w.size() == 4) {
    auto target = findObject(w[1]);
    if (!target) fail(line + ": no such object");
    rt::Stage& stage = rt::Runtime::get().stage();
    auto area = target->hitArea();
    rt::Rectangle r = (area ? *area : *target).getBounds(&stage);
    double x = r.x + r.width / 2, y = r.y + r.height / 2;
    // As with a click, the press must land on the object itself, here at the centre of its hit
    // area.
    if (stage.hitTest({x, y}) != target.get())
      fail(line + ": " + describe(stage.hitTest({x, y})) + " takes the press");
    rt::Point to;
    // Both forms of drag have four words, so the third decides between a target object and a
    // coordinate.
    if (w[2] == "onto") {
      // The centre of the target's bounds, shown or hidden (a place not yet taken).
      auto onto = findObject(w[3]);
      if (!onto) fail(line + ": no such object " + w[3]);
      rt::Rectangle b = onto->getBounds(&stage);
      to = {b.x + b.width / 2, b.y + b.height / 2};
    } else {
      to = canvasOf(*target).localToGlobal({number(w[2], line, false), number(w[3], line, false)});
    }
    // The whole drag counts as one press. It moves in two steps: from x 100 to x 300 it passes 200
    // before the release.
    press([&] {
      stage.mouseDown(x, y);
      stage.mouseMove((x + to.x) / 2, (y + to.y) / 2);
      stage.mouseMove(to.x, to.y);
      stage.mouseUp(to.x, to.y);
    });
    settle();
  } else if (verb == "shot" && w.size() == 2) {
    shoot(w[1], line);
  } else if (verb == "expect") {
    expect(w, line);
  } else {
    fail("unknown command: " + line);
  }
}

// The screen as the window shows it at the stage's size, drawn by the software renderer.
void Walker::shoot(const std::string& file, const std::string& line) {
  auto image = rt::sdl::SdlRasterizer::drawStage(rt::Runtime::get().stage());
  // A failed drawing leaves the bytes empty, and the next line reports it like a failed write.
  auto png = image ? rt::sdl::SdlImageCodec().encodePng(*image) : std::vector<uint8_t>{};
  if (png.empty() || !rt::Files::writeBytes(file, png)) fail(line + ": cannot write " + file);
  if (out) out("  shot written: " + file);
}

void Walker::expect(const std::vector<std::string>& w, const std::string& line) {
  if (w.size() >= 3 && w[1] == "message") {
    // Cut from the line rather than joined from the words, so spacing inside the text survives.
    // The 8 skips the seven letters of "message" and the blank after it; the blanks around the
    // text are trimmed next.
    std::string text = line.substr(line.find("message") + 8);
    text.erase(0, text.find_first_not_of(" \t"));
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
      text.pop_back();
    // The text must match a whole message, but its place among those announced does not matter.
    bool seen = std::find(_sinceExpect.begin(), _sinceExpect.end(), text) != _sinceExpect.end();
    if (!seen) fail(line + ": not announced");
  } else if (w.size() == 2 && w[1] == "finished") {
    // The exit and the diamonds are remembered for the whole run; expect does not clear them.
    if (!_finished) fail(line + ": the room was not left");
  } else if (w.size() == 3 && w[1] == "diamond") {
    int id = int(number(w[2], line));
    if (std::find(_diamonds.begin(), _diamonds.end(), id) == _diamonds.end()) fail(line + ": not found");
  } else if (w.size() == 4 && w[1] == "step" && w[3] == "done") {
    int k = int(number(w[2], line));
    const auto& state = Game::getCurAnswerState();
    // A step counts as done when its entry is -1. K counts from 0, and one outside the list fails
    // like an unfinished step.
    if (k < 0 || size_t(k) >= state.size() || state[size_t(k)] != -1) fail(line + ": the step is not done");
  } else {
    fail("unknown expectation: " + line);
  }
  // Reached only when the expectation holds, and by every kind of expect. If one click announces A
  // and B, expecting A and then B fails, because the first expect has dropped both.
  _sinceExpect.clear();
}

void Walker::checkReplay() {
  auto record = _room->replay();
  // This second room is built like the first but not listened to, so its messages do not enter the
  // count.
  auto fresh = createRoom(_roomNumber);
  fresh->loadFromReplay(record);
  settle();
  // fail throws, so a destructor disposes of the second room and takes it off the stage however
  // the check ends.
  struct Cleanup {
    std::shared_ptr<Room> room;
    ~Cleanup() {
      room->dispose();
      room->removeFromParent();
    }
  } cleanup{fresh};
  // Replaying must record the same bytes again, otherwise a save made from a replayed room would
  // differ from the one it came from.
  if (fresh->replay() != record)
    fail("replay: the replayed room recorded " + std::to_string(fresh->replay().size()) + " bytes, not " +
         std::to_string(record.size()));
  // Scenes and objects are paired by position, which relies on both rooms building the same ones
  // in the same order.
  const auto& a = _room->scenes();
  const auto& b = fresh->scenes();
  for (size_t s = 0; s < a.size(); ++s)
    for (size_t i = 0; i < a[s]->allObjects().size(); ++i)
      if (a[s]->allObjects()[i]->enabled() != b[s]->allObjects()[i]->enabled())
        fail("replay: " + a[s]->name() + "." + a[s]->allObjects()[i]->name() + " differs");
  std::vector<std::string> itemsA, itemsB;
  for (auto& item : _room->inventory()->items()) itemsA.push_back(item->name());
  for (auto& item : fresh->inventory()->items()) itemsB.push_back(item->name());
  // The order of the items counts too, not just which ones are held.
  if (itemsA != itemsB) fail("replay: the inventories differ");
}

// Needs pinned to be set, which run checks before calling. The bytes compared are those of the
// played room, not of its replay.
void Walker::checkPinned() {
  const std::string moved = PinnedRecord::compare(std::to_string(_roomNumber), *pinned, _room->replay());
  if (!moved.empty()) fail(moved);
}

Walker::Result Walker::run(const std::string& script) {
  Result result;
  std::istringstream in(script);
  int lineNumber = 0;
  try {
    for (std::string raw; std::getline(in, raw);) {
      ++lineNumber;
      // Everything from # on is a comment, so no message text can contain one. Without a # the
      // whole line is kept.
      std::string line = raw.substr(0, raw.find('#'));
      auto words = split(line);
      if (words.empty()) continue;
      if (out) out(line);
      command(words, line);
    }
    if (!_room) fail("the script creates no room");
    // Both checks need the room and the complete record, so they follow the last line.
    if (replayCheck) checkReplay();
    if (pinned) checkPinned();
    result.ok = true;
  } catch (const WalkFailure& f) {
    // A failure in the closing checks carries the number of the last line read, since the counter
    // stops there.
    result.reason = "line " + std::to_string(lineNumber) + ": " + f.what();
  } catch (const std::exception& e) {
    result.reason = "line " + std::to_string(lineNumber) + ": " + e.what();
  }
  // A script that failed before creating its room reports 0 inputs; any other failed walk still
  // reports what it recorded.
  if (_room) {
    result.inputs = int(InputRecord::readInputs(_room->replay()).size());
  }
  result.messages = _messages;
  if (out)
    out(result.ok ? "walk ok: " + std::to_string(result.inputs) + " inputs, " +
                        std::to_string(result.messages) + " messages"
                  : "walk failed: " + result.reason);
  return result;
}

}  // namespace qg
