#pragma once
// The puzzle tests' rooms: the test items sheet and one puzzle document, bound by a
// setup function in the constructor the way room scripts bind theirs, so that a
// second room built with the same setup can replay the first one's record.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AssertionError.h"
#include "escapes/Room.h"
#include "export/Document.h"
#include "runtime/Event.h"
#include "support/EngineTest.h"
#include "support/Scripted.h"

namespace qg::test {

template <class Doc>
class PuzzleRoom : public Scripted<Room> {
 public:
  using Setup = std::function<void(PuzzleRoom&)>;
  PuzzleRoom(int seed, const Setup& setup) : Scripted<Room>(nullptr, seed, false) {
    items = createScene<TestItems>();
    doc = createScene<Doc>();
    if (setup) setup(*this);
    startRoom(doc);
  }
  // The developers' trigger and the recorded click, for the tests.
  using Room::clickPart;
  using Room::debugTrigger;

  std::shared_ptr<TestItems> items;
  std::shared_ptr<Doc> doc;
};

// What a player sees of a document object once its animations have ended.
struct PartState {
  bool enabled;
  double x, y, rotation;
  bool mouse;
  int childIndex;
  bool operator==(const PartState&) const = default;
};

}  // namespace qg::test

// The developers' right click on a part.
inline void rightClick(const qg::SpritePtr& part) {
  rt::MouseEvent event(rt::EventType::RIGHT_CLICK);
  part->dispatchEvent(event);
}

// The message of the Assert a call fails, or "(no error)".
inline std::string assertMessage(const std::function<void()>& call) {
  try {
    call();
  } catch (const qg::AssertionError& e) {
    return e.what();
  }
  return "(no error)";
}

class PuzzleTest : public EngineTest {
 protected:
  void TearDown() override {
    for (auto& room : _rooms)
      if (!room->wasDisposed()) room->dispose();
    _rooms.clear();
    rt::Runtime::get().setDebugger(false);
    EngineTest::TearDown();
  }

  template <class Doc>
  using RoomOf = std::shared_ptr<qg::test::PuzzleRoom<Doc>>;
  template <class Doc>
  using SetupOf = typename qg::test::PuzzleRoom<Doc>::Setup;

  // A puzzle room (room seed `seed`), on the stage unless told otherwise; the
  // fixture disposes of it.
  template <class Doc>
  RoomOf<Doc> build(const SetupOf<Doc>& setup, int seed = 1, bool onStage = true) {
    auto room = std::make_shared<qg::test::PuzzleRoom<Doc>>(seed, setup);
    _rooms.push_back(room);
    if (onStage) stage().addChild(room);
    return room;
  }

  // A fresh room with the same setup that replays the played room's record: its own
  // record must come out the same, and so must every part of the puzzle document.
  template <class Doc>
  RoomOf<Doc> replayed(const RoomOf<Doc>& played, const SetupOf<Doc>& setup, int seed = 1) {
    auto fresh = build<Doc>(setup, seed, false);
    fresh->loadFromReplay(played->replay());
    EXPECT_EQ(fresh->replay(), played->replay());
    runtime().advance(3000);  // both rooms' turns and fades end
    EXPECT_EQ(states(*fresh->doc), states(*played->doc));
    return fresh;
  }

  static std::vector<qg::test::PartState> states(const qg::Document& doc) {
    std::vector<qg::test::PartState> out;
    for (const auto& o : doc.allObjects()) {
      const int childIndex = o->parent() ? o->parent()->getChildIndex(o.get()) : -1;
      out.push_back({o->enabled(), o->x(), o->y(), o->rotation(), o->mouseEnabled(), childIndex});
    }
    return out;
  }

  // A click where the player would make it: at the part's centre, through the
  // stage's hit test. Returns the object that took it.
  rt::DisplayObject* stageClick(const qg::SpritePtr& part) {
    const rt::Rectangle box = part->getBounds(&stage());
    return stage().mouseUp(box.x + box.width / 2, box.y + box.height / 2);
  }

  // Documents built without a package have empty pictures: give a part a shape.
  static void drawBox(const qg::SpritePtr& part, double width = 40, double height = 40) {
    part->graphics().beginFill(0x808080);
    part->graphics().drawRect(0, 0, width, height);
  }

  static std::vector<int> shownPlaces(const qg::Sprites& list) {
    std::vector<int> out;
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i]->enabled()) out.push_back(static_cast<int>(i));
    return out;
  }

  int count(const std::string& message) const {
    return static_cast<int>(std::count(heard.begin(), heard.end(), message));
  }

 private:
  std::vector<std::shared_ptr<qg::Room>> _rooms;
};
