// The skin's name-path matching and its walk of the display tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "escapes/Skin.h"
#include "runtime/Sprite.h"
#include "support/RuntimeTest.h"

namespace {

// The using-declaration makes resolveObject callable from a test, so a path and an object can be
// matched directly, without a tree, a stage or attach.
class ProbeSkin : public qg::Skin {
 public:
  using Skin::resolveObject;
};

// The name is set before the node joins its parent: with a skin attached the addition itself can
// start the styling, and the path is built from names. A caller may drop the returned pointer when
// it gives a parent, since the parent then keeps the node alive.
rt::SpriteNodePtr node(const std::string& name, const rt::SpriteNodePtr& parent = nullptr) {
  auto n = std::make_shared<rt::Sprite>();
  n->setName(name);
  if (parent) parent->addChild(n);
  return n;
}

class SkinTest : public RuntimeTest {
 protected:
  // A skin whose hooks write "pattern@path-of-the-object's-name" into styled.
  void record(const std::string& pattern) {
    // The pattern is captured by value because the hook outlives this call. Only the object's own
    // name is recorded, so two objects of one name, such as the two c's of the depth-first test,
    // show up as equal entries.
    skin.registerHook(pattern,
                      [this, pattern](rt::DisplayObject& o) { styled.push_back(pattern + "@" + o.name()); });
  }
  ProbeSkin skin;
  std::vector<std::string> styled;
};

struct MatchCase {
  const char* pattern;
  const char* path;
  bool matches;
};

// A pattern matches when its first occurrence in the path is also the path's end. "a.b" on
// ".a.b.x.a.b" does end the path, but it is found at index 1 first, so the hook must not run.
// ".#room.OverlayView.buttonMenu" behind a second ".#room" first occurs where it ends the path, so
// it runs.
TEST_F(SkinTest, APatternMatchesOnlyAtTheEndAndNowhereEarlier) {
  const MatchCase cases[] = {
      {".#back", ".#room.#back", true},
      {".#back", ".#room.#back.#back", false},  // occurs earlier in the path
      {".#back", ".#room.#backdrop", false},
      {"#marker", ".#room.#marker", true},
      {"#marker", ".#room.#sceneStack.container.Room1Main.well.#marker", true},
      {".#item", ".#room.#inventory.InventoryView.container.#item", true},
      {".#actor", ".#room.#actor.background", false},
      {".#actor.background", ".#room.#actor.background", true},
      {".#room.OverlayView.buttonMenu", ".#room.OverlayView.buttonMenu", true},
      {".#room.OverlayView.buttonMenu", ".#room.#room.OverlayView.buttonMenu", true},
      {"a.b", ".a.b.x.a.b", false},
      {".#room.#back.#back.#back", ".#back", false},  // longer than the path
  };
  for (const auto& c : cases) {
    // A new skin for each row keeps the hooks of earlier rows from adding to this row's count.
    ProbeSkin probe;
    int runs = 0;
    probe.registerHook(c.pattern, [&](rt::DisplayObject&) { ++runs; });
    const std::string path = c.path;
    // For ".#room.#back" the last dot is at index 6, so the object is named "#back".
    auto object = node(path.substr(path.rfind('.') + 1));  // a path ends with its object's name
    probe.resolveObject(path, *object);
    EXPECT_EQ(runs, c.matches ? 1 : 0) << c.pattern << " on " << c.path;
  }
}

// Hooks are kept one to a pattern: the second registration takes the place of the first, so one
// resolve leaves first at 0 and second at 1.
TEST_F(SkinTest, ALaterRegistrationOfAPatternReplacesItsHook) {
  int first = 0, second = 0;
  skin.registerHook(".a", [&](rt::DisplayObject&) { ++first; });
  skin.registerHook(".a", [&](rt::DisplayObject&) { ++second; });
  auto a = node("a");
  skin.resolveObject(".a", *a);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// The root's path begins with a dot and its own name. The c below b is recorded before the c
// directly below the room, because b's subtree is finished before the walk goes on to b's sibling.
TEST_F(SkinTest, AttachingARootOnTheStageStylesItsTreeDepthFirstParentsFirst) {
  record(".room");
  record(".room.b");
  record("c");
  auto room = node("room");
  auto b = node("b", room);
  node("c", b);
  node("c", room);
  stage().addChild(room);
  skin.attach(room);
  EXPECT_EQ(styled, (std::vector<std::string>{".room@room", ".room.b@b", "c@c", "c@c"}));
}

TEST_F(SkinTest, ARootOffTheStageIsStyledWhenItIsAddedToTheStage) {
  record(".room.b");
  auto room = node("room");
  node("b", room);
  skin.attach(room);
  node("b", room);  // added while off the stage: ignored
  EXPECT_TRUE(styled.empty());
  stage().addChild(room);
  EXPECT_EQ(styled.size(), 2u);  // the whole tree, both b's
}

// The leaf gets its child before it is added, so a single addition brings in two objects. The
// tip's full path is ".room.group.leaf.tip", which the second pattern matches by its end.
TEST_F(SkinTest, AnAdditionBelowTheRootIsStyledWithItsFullPath) {
  record(".room.group.leaf");
  record(".group.leaf.tip");
  auto room = node("room");
  auto group = node("group", room);
  stage().addChild(room);
  skin.attach(room);
  styled.clear();
  auto leaf = node("leaf");
  node("tip", leaf);
  group->addChild(leaf);
  EXPECT_EQ(styled, (std::vector<std::string>{".room.group.leaf@leaf", ".group.leaf.tip@tip"}));
}

TEST_F(SkinTest, AnObjectAddedAgainIsStyledAgain) {
  record("#marker");
  auto room = node("room");
  auto marker = node("#marker", room);
  stage().addChild(room);
  skin.attach(room);
  // The marker already is a child of the room, and adding it again still counts as an addition:
  // one record from attach and one from here.
  room->addChild(marker);  // back on top of its siblings
  EXPECT_EQ(styled.size(), 2u);
}

// A scene shown again as it was is not styled again; one changed while away, renamed or
// shown at another path is.
TEST_F(SkinTest, ASubtreeAddedAgainUnchangedIsNotStyledAgain) {
  // The pattern has no leading path, so it matches a marker at any depth. The count therefore
  // grows by the number of markers in the scene each time the scene is really walked: 1, still 1,
  // then 3, 5 and 7.
  record("#marker");
  auto room = node("room");
  auto other = node("other", room);
  stage().addChild(room);
  skin.attach(room);
  auto scene = node("scene");
  node("#marker", node("group", scene));
  room->addChild(scene);
  ASSERT_EQ(styled.size(), 1u);
  room->removeChild(scene);
  room->addChild(scene);
  EXPECT_EQ(styled.size(), 1u);  // unchanged

  room->removeChild(scene);
  node("#marker", scene);  // a new marker while away
  room->addChild(scene);
  EXPECT_EQ(styled.size(), 3u);  // both markers

  room->removeChild(scene);
  scene->getChildByName("group")->setName("renamed");
  room->addChild(scene);
  EXPECT_EQ(styled.size(), 5u);

  other->addChild(scene);  // another path
  EXPECT_EQ(styled.size(), 7u);
}

// A scene styled before its first showing is not styled again when it shows there; shown
// elsewhere, or changed first, it is.
TEST_F(SkinTest, AScenePreparedBelowItsParentIsStyledThereOnceBeforeItShows) {
  record(".room.stack.scene.#marker");
  record("#marker");
  auto room = node("room");
  auto stack = node("stack", room);
  auto other = node("other", room);
  // The room is still off the stage, so attach styles nothing and the records checked below come
  // from prepare alone.
  skin.attach(room);
  auto scene = node("scene");
  node("#marker", scene);
  auto changed = node("changed");
  node("#marker", changed);
  skin.prepare(*scene, *stack);
  skin.prepare(*changed, *stack);
  skin.prepare(*node("nowhere"), *node("outside"));  // a parent the root does not hold
  // The scene's marker matches both patterns. The short one is recorded first although it was
  // registered second, so hooks do not run in the order of registration. The marker below
  // "changed" matches the short pattern only.
  EXPECT_EQ(styled, (std::vector<std::string>{"#marker@#marker", ".room.stack.scene.#marker@#marker",
                                              "#marker@#marker"}))
      << "styled where it will show, off the stage";
  stage().addChild(room);
  // Emptied after the room's own arrival, so that the counts below belong to the later additions
  // alone.
  styled.clear();
  stack->addChild(scene);
  EXPECT_TRUE(styled.empty()) << "its first showing walks nothing";
  node("tip", changed);
  stack->addChild(changed);
  EXPECT_EQ(styled.size(), 1u) << "changed since: styled again";
  stack->removeChild(scene);
  other->addChild(scene);
  // The marker's path is now ".room.other.scene.#marker", which the long pattern does not end, so
  // this showing adds one record and not two.
  EXPECT_EQ(styled.size(), 2u) << "shown at another path";
}

TEST_F(SkinTest, AHookRegisteredLaterStylesAPathAlreadyStyled) {
  record("#marker");
  auto room = node("room");
  auto marker = node("#marker", room);
  stage().addChild(room);
  skin.attach(room);
  // Registering alone styles nothing. The marker's path was resolved before this pattern existed,
  // so the next addition has to look the path up anew to find both hooks.
  record(".room.#marker");
  room->addChild(marker);
  EXPECT_EQ(styled,
            (std::vector<std::string>{"#marker@#marker", "#marker@#marker", ".room.#marker@#marker"}));
}

// The room's own addition happens while the holder is off the stage, and what reaches the stage
// later is the holder, not the room. A root is not styled in that order.
TEST_F(SkinTest, ARoomPutIntoAContainerThatReachesTheStageLaterIsNotStyled) {
  record(".room");
  auto holder = node("holder");
  auto room = node("room");
  skin.attach(room);
  holder->addChild(room);
  stage().addChild(holder);
  EXPECT_TRUE(styled.empty());
}

TEST_F(SkinTest, DetachStopsStylingAndRefreshRerunsTheLastHookOfEachObject) {
  record(".room.b");
  auto room = node("room");
  auto b = node("b", room);
  stage().addChild(room);
  skin.attach(room);
  skin.refresh();
  EXPECT_EQ(styled.size(), 2u);
  skin.detach();
  room->addChild(node("b"));
  skin.refresh();  // forgotten on detach
  EXPECT_EQ(styled.size(), 2u);
}

TEST_F(SkinTest, ASkinDestroyedBeforeItsRootLeavesNoListenerBehind) {
  auto room = node("room");
  stage().addChild(room);
  {
    // The inner scope ends the skin while the room lives on. A listener left on the room would
    // call into a destroyed skin at the next addition, so the test both adds a child and asks for
    // the listener.
    ProbeSkin shortLived;
    shortLived.registerHook(".room.b", [](rt::DisplayObject&) { FAIL() << "a dead skin styled an object"; });
    shortLived.attach(room);
  }
  room->addChild(node("b"));
  EXPECT_FALSE(room->hasEventListener(rt::EventType::ADDED));
}

}  // namespace
