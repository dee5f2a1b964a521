/*
 * Drives a SceneStack through push, pop and zoomIn and compares what is left: the records, which
 * nodes hang in the container, and each scene's visibility, pose and mouse input. Stack messages
 * and the scenes' callbacks go into one list, `heard`, so a single comparison checks their order
 * as well as their number. With expensiveAnimation on, changes are spread over time and the tests
 * move the runtime's clock by hand; otherwise a push or pop is complete when the call returns. The
 * last test checks the arithmetic of ZoomRecord without a stack.
 */
#include <memory>
#include <string>
#include <vector>

#include "escapes/SceneStack.h"
#include "escapes/ZoomRecord.h"
#include "support/EngineTest.h"

using namespace qg;

namespace {

class TestShelf : public Document {
 public:
  explicit TestShelf(IPackagePtr package = nullptr) : Document("TestShelf", std::move(package)) {}
  SpritePtr book = picture("book").size(40, 40).interactive();
};

}  // namespace

class SceneStackTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    stack = std::make_shared<SceneStack>();
    // Messages land in the same list that noting() writes to, so a callback that ran too late
    // would show up as a wrong order.
    stack->addEventListener(GameplayEvent::GAMEPLAY_CHANGE, [this](rt::Event& e) {
      heard.push_back(static_cast<GameplayEvent&>(e).message);
    });
  }
  Action noting(const std::string& what) {
    return [this, what] { heard.push_back("callback " + what); };
  }
  // Names run from the bottom of the stack to the top, as the back of records() is the top scene.
  std::vector<std::string> shown() const {
    std::vector<std::string> names;
    for (const auto& r : stack->records()) names.push_back(r.name);
    return names;
  }
  // Looks at the direct parent only. A scene pushed with a veil hangs in a holder, so for such a
  // push the holder is the node to ask about.
  bool inContainer(const rt::DisplayObjectPtr& node) const {
    return node->parent() == stack->container().get();
  }

  std::shared_ptr<SceneStack> stack;
  DocumentPtr a = std::make_shared<test::TestMain>();
  DocumentPtr b = std::make_shared<test::TestChest>();
  DocumentPtr c = std::make_shared<test::TestItems>();
  DocumentPtr d = std::make_shared<TestShelf>();
};

TEST_F(SceneStackTest, PushingTheSceneUnderTheTopStepsBack) {
  stack->push(a);
  stack->push(b, false, nullptr, noting("B"));
  stack->push(c, false, nullptr, noting("C"));
  // Drops the messages of the setup pushes, so the comparison below sees the last push alone.
  heard.clear();
  stack->push(b);
  // Pushing b again acts as a pop of c: c's callback runs, no push message is sent, and b's own
  // callback stays silent because its record remains.
  EXPECT_EQ(heard, (std::vector<std::string>{"callback C", "SceneStack.pop.TestItems"}));
  EXPECT_EQ(shown(), (std::vector<std::string>{"TestMain", "TestChest"}));
}

TEST_F(SceneStackTest, PushingASceneFurtherDownJumpsBackToIt) {
  stack->push(a);
  stack->push(b, false, nullptr, noting("B"));
  stack->push(c, false, nullptr, noting("C"));
  stack->push(d, false, nullptr, noting("D"));
  heard.clear();
  stack->push(b);
  // Just the top scene d is popped with a callback and a message. c, lying between d and b, leaves
  // without either, although it had a callback too.
  EXPECT_EQ(heard, (std::vector<std::string>{"callback D", "SceneStack.pop.TestShelf"}));
  EXPECT_EQ(shown(), (std::vector<std::string>{"TestMain", "TestChest"}));
  EXPECT_FALSE(inContainer(c));
  EXPECT_FALSE(inContainer(d));
  // The push of c had hidden b and taken its input, so the jump back has to restore both.
  EXPECT_TRUE(b->visible());
  EXPECT_TRUE(b->mouseChildren());
}

TEST_F(SceneStackTest, WithoutAnimationsPushAndPopAreDoneWhenTheyReturn) {
  stack->push(a);
  stack->push(b, false, nullptr, [this] {
    heard.push_back("callback");
    EXPECT_FALSE(a->visible()) << "the callback runs before the scene below is restored";
  });
  EXPECT_FALSE(a->visible());
  EXPECT_FALSE(a->mouseChildren());
  EXPECT_TRUE(b->mouseChildren());
  // The callback belongs to the end of b's stay, not to its push, so it is missing here and
  // appears after the pop below.
  EXPECT_EQ(heard, (std::vector<std::string>{"SceneStack.push.TestMain", "SceneStack.push.TestChest"}));

  heard.clear();
  stack->pop();
  EXPECT_EQ(heard, (std::vector<std::string>{"callback", "SceneStack.pop.TestChest"}));
  EXPECT_FALSE(inContainer(b));
  EXPECT_TRUE(a->visible());
  EXPECT_TRUE(a->mouseChildren());
}

TEST_F(SceneStackTest, AnimatedPushAndPopFollowTheClock) {
  Configuration::expensiveAnimation = true;
  stack->push(a);
  // Even the first scene fades in from alpha 0, so it is not fully shown until the clock has
  // moved.
  EXPECT_DOUBLE_EQ(a->alpha(), 0);
  runtime().advance(2000);  // intro
  EXPECT_DOUBLE_EQ(a->alpha(), 1);

  // The record holds x -100, y -50, scale 3 and alpha 1, and it is applied to a, the scene below,
  // not to the pushed b. After 1000 ms a stands in that pose yet is still visible, because hiding
  // it waits for the end of the whole push.
  const ZoomRecord zoom{-100, -50, 3, 1};
  stack->push(b, false, &zoom);
  runtime().advance(1000);  // the zoom of the scene below is done, the fade-in is not
  EXPECT_DOUBLE_EQ(a->scaleX(), 3);
  EXPECT_DOUBLE_EQ(a->x(), -100);
  EXPECT_TRUE(a->visible());
  EXPECT_FALSE(a->mouseChildren());
  runtime().advance(1000);
  EXPECT_FALSE(a->visible());
  EXPECT_DOUBLE_EQ(b->alpha(), 1);

  stack->pop();
  // The pop shows a at once, while b stays in the container until its fade-out ends, here within
  // 500 ms. Zooming a back to scale 1 and x 0 takes up to 1000 ms.
  EXPECT_TRUE(a->visible());
  EXPECT_TRUE(inContainer(b)) << "fading out";
  runtime().advance(500);
  EXPECT_FALSE(inContainer(b));
  runtime().advance(500);
  EXPECT_DOUBLE_EQ(a->scaleX(), 1);
  EXPECT_DOUBLE_EQ(a->x(), 0);
}

TEST_F(SceneStackTest, APopDuringAPushFinishesThePushFirst) {
  Configuration::expensiveAnimation = true;
  stack->push(a);
  stack->push(b);
  // Stops well inside the push, so its completion, which hides a, is still outstanding when the
  // pop arrives.
  runtime().advance(300);
  stack->pop();
  EXPECT_TRUE(a->visible()) << "the push's completion hid it, the pop shows it again";
  EXPECT_TRUE(a->mouseChildren());
  runtime().advance(500);
  EXPECT_FALSE(inContainer(b));
  // Runs the clock past the time the push would have needed; a leftover completion would hide a
  // again here.
  runtime().advance(2000);
  EXPECT_TRUE(a->visible());
  EXPECT_DOUBLE_EQ(a->alpha(), 1);
}

TEST_F(SceneStackTest, ATransparentPushLaysTheSceneOverADarkVeil) {
  stack->push(a);
  stack->push(b, true);
  // Taken as a copy, because the record is still read after the pop has removed it from the stack.
  const SceneRecord top = stack->records().back();
  // With a veil, `content` is a holder with the veil at child 0 and the scene at child 1, while
  // `actualContent` still names the scene itself. The order matters: the veil must lie beneath the
  // scene.
  ASSERT_NE(top.content, rt::DisplayObjectPtr(b));
  EXPECT_EQ(top.actualContent, b);
  ASSERT_EQ(top.content->numChildren(), 2);
  auto veil = std::dynamic_pointer_cast<rt::Sprite>(top.content->getChildAt(0));
  ASSERT_TRUE(veil);
  ASSERT_EQ(veil->graphics().fills().size(), 1u);
  const auto& fill = veil->graphics().fills()[0];
  EXPECT_EQ(fill.color, 0x000000u);
  EXPECT_DOUBLE_EQ(fill.alpha, 0.54);
  EXPECT_DOUBLE_EQ(fill.rect.width, 1036);
  EXPECT_DOUBLE_EQ(fill.rect.height, 720);
  EXPECT_EQ(top.content->getChildAt(1), rt::DisplayObjectPtr(b));
  // The scene below shows through the veil, so it stays visible and loses just its input.
  EXPECT_TRUE(a->visible());
  EXPECT_FALSE(a->mouseChildren());

  stack->pop();
  EXPECT_TRUE(a->mouseChildren());
  EXPECT_FALSE(inContainer(top.content));
}

// Only the veil's holder fades in, so the scene must come to rest however it was left.
TEST_F(SceneStackTest, ATransparentPushShowsTheSceneAtRestHoweverItWasLeft) {
  auto expectAtRest = [this](const char* what) {
    SCOPED_TRACE(what);
    EXPECT_DOUBLE_EQ(b->alpha(), 1);
    EXPECT_DOUBLE_EQ(b->scaleX(), 1);
    EXPECT_DOUBLE_EQ(b->x(), 0);
    EXPECT_TRUE(b->visible());
    EXPECT_TRUE(b->mouseChildren());
    // The parent must be the new top record's holder, so a scene still hanging in the container
    // from an earlier push would fail here.
    EXPECT_EQ(b->parent(), stack->records().back().content.get());
  };
  // Dropped silently by a jump back while hidden, zoomed and deaf below another scene.
  const ZoomRecord zoom{-100, -50, 3, 1};
  // The push of c hides b, moves it to x -100 at scale 3 and takes its input. The second push of a
  // then jumps back over both, so b leaves the stack in that state, with no pop of its own to
  // restore it.
  stack->push(a);
  stack->push(b);
  stack->push(c, false, &zoom);
  stack->push(a);
  stack->push(b, true);
  expectAtRest("left below another scene");
  stack->pop();

  // Pushed again while the fade-out of its last pop still runs.
  Configuration::expensiveAnimation = true;
  stack->push(b);
  runtime().advance(2000);
  stack->pop();
  // After 200 ms b is partly faded and still in the container. The 600 ms that follow reach past
  // the end of the old fade-out, which must neither dim b nor take it out of its new holder.
  runtime().advance(200);
  stack->push(b, true);
  runtime().advance(600);
  expectAtRest("still fading out");
}

TEST_F(SceneStackTest, RefusedOperationsLeaveTheStackAsItWas) {
  // On an empty stack pop leaves a note in the log, zoomIn adds no record, and the back-button
  // question is answered with false.
  stack->pop();
  EXPECT_TRUE(rt::Log::contains("NOTE(Varnek): Can't pop scene if there are no scenes!"));
  stack->zoomIn(ZoomRecord{10, 10, 2, 1});
  EXPECT_EQ(stack->sceneRecordCount(), 0);
  EXPECT_FALSE(stack->topSceneDisablesBackButton());

  stack->push(a);
  stack->push(b, false, nullptr, nullptr, true);
  heard.clear();
  // b is already the top scene, so this is neither a new scene nor a jump back: the push is
  // refused with a note, no message is sent and the records stay.
  stack->push(b);
  EXPECT_TRUE(rt::Log::contains("NOTE(Varnek): "));
  EXPECT_EQ(shown(), (std::vector<std::string>{"TestMain", "TestChest"}));
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(stack->topSceneDisablesBackButton());
}

TEST_F(SceneStackTest, ZoomInMovesTheTopSceneIntoThePoseAndTakesItsInput) {
  stack->push(a);
  stack->zoomIn(ZoomRecord{-430, -270, 2, 1});
  EXPECT_DOUBLE_EQ(a->x(), -430);
  EXPECT_DOUBLE_EQ(a->scaleY(), 2);
  EXPECT_FALSE(a->mouseChildren());
}

TEST(ZoomRecordTest, CenteredRecordsKeepTheEnlargedSceneOverTheView) {
  struct Case {
    double cx, cy, scale, x, y;
  };
  // Each coordinate is half the view minus centre times scale, then limited so the enlarged scene
  // still covers the view. For centre 430 at scale 1.5: 430 - 645 = -215. For centre 860 at scale
  // 3: 430 - 2580 = -2150, raised to 860 - 2580 = -1720. For centre 0 the result 430 is lowered to
  // 0.
  for (const Case& c : {Case{430, 270, 1.5, -215, -135}, Case{0, 0, 3, 0, 0}, Case{860, 540, 3, -1720, -1080},
                        Case{300, 500, 2, -170, -540}}) {
    const ZoomRecord r = ZoomRecord::makeCenteredRecord(c.cx, c.cy, c.scale, 860, 540);
    EXPECT_DOUBLE_EQ(r.centerX, c.x) << c.cx << "," << c.cy;
    EXPECT_DOUBLE_EQ(r.centerY, c.y) << c.cx << "," << c.cy;
    EXPECT_DOUBLE_EQ(r.scale, c.scale);
    EXPECT_DOUBLE_EQ(r.alpha, 1);
  }
  // One scale feeds both ScaleX and ScaleY, so a zoom keeps the scene's proportions.
  const auto props = ZoomRecord{1, 2, 3, 0.5}.displayProperties();
  EXPECT_EQ(props.at(rt::TweenProp::X), 1);
  EXPECT_EQ(props.at(rt::TweenProp::Y), 2);
  EXPECT_EQ(props.at(rt::TweenProp::ScaleX), 3);
  EXPECT_EQ(props.at(rt::TweenProp::ScaleY), 3);
  EXPECT_EQ(props.at(rt::TweenProp::Alpha), 0.5);
}
