/*
 * Checks how events travel through the dispatcher, the display list and the stage, mostly in cases
 * where a listener changes the thing that is calling it. Listeners remove themselves or each
 * other, throw, or destroy their dispatcher, an ancestor or the clicked field in the middle of a
 * dispatch. Other tests cover mouse routing, parent and child moves, bounds, frame events and text
 * fields. Time passes only through runtime().advance(), and mouse input comes through the stage
 * unless a test dispatches the event itself.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/Runtime.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "support/RuntimeTest.h"

using namespace rt;

TEST_F(RuntimeTest, ListenersAddedOrRemovedDuringADispatch) {
  EventDispatcher d;
  std::vector<std::string> ran;
  // Declared first because the first listener captures it by reference; the real id is filled in
  // once the second listener is added.
  ListenerId second = 0;
  d.addEventListener("x", [&](Event&) {
    ran.push_back("first");
    d.addEventListener("x", [&](Event&) { ran.push_back("late"); });
    d.removeEventListener(second);
  });
  second = d.addEventListener("x", [&](Event&) { ran.push_back("second"); });
  Event e("x");
  d.dispatchEvent(e);
  // The removal counts at once, so "second" doesn't run though it was registered when the dispatch
  // began. The addition waits for the next dispatch.
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  ran.clear();
  Event again("x");
  d.dispatchEvent(again);
  // The first listener adds another "late" during this dispatch too, and that one waits in its
  // turn, so a single "late" is heard.
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "late"}));
}

TEST_F(RuntimeTest, AListenerMayRemoveItselfWhileRunning) {
  EventDispatcher d;
  int runs = 0;
  ListenerId id = 0;
  // The id is captured by reference, since it isn't known until addEventListener returns.
  id = d.addEventListener("x", [&](Event&) {
    ++runs;
    d.removeEventListener(id);
  });
  Event a("x"), b("x");
  d.dispatchEvent(a);
  d.dispatchEvent(b);
  EXPECT_EQ(runs, 1);
}

// A listener may end its own dispatcher's life and still run to its end with all it
// holds (the sanitizers check the reads after the fall).
TEST_F(RuntimeTest, AListenerMayDestroyItsDispatcherAndRunOn) {
  auto owned = std::make_unique<EventDispatcher>();
  std::string after;
  const std::string word = "still here, a long word kept by the listener";
  // The word is captured by value and so lives in the listener itself. If the fall freed the
  // running listener, the read after the inner dispatch would touch freed memory.
  owned->addEventListener("x", [&, word](Event&) {
    Event inner("x2");
    owned->dispatchEvent(inner);  // a dispatch inside, that the fall happens in
    after = word;
  });
  owned->addEventListener("x2", [&](Event&) { owned.reset(); });
  // Must not run: the outer dispatch has to stop once its dispatcher is gone, or this would
  // overwrite the word.
  owned->addEventListener("x", [&](Event&) { after = "a later listener ran"; });
  Event e("x");
  owned->dispatchEvent(e);
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(after, word);
}

TEST_F(RuntimeTest, AListenerThatThrowsLeavesItsDispatcherWhole) {
  EventDispatcher d;
  int quiet = 0;
  ListenerId removed = 0;
  d.addEventListener("x", [&](Event&) {
    d.removeEventListener(removed);
    throw std::runtime_error("a broken listener");
  });
  removed = d.addEventListener("x", [&](Event&) { ++quiet; });
  Event e("x");
  EXPECT_THROW(d.dispatchEvent(e), std::runtime_error);
  Event again("x");
  // The throwing listener is still registered, so it throws again; a dispatch that failed removes
  // nothing by itself.
  EXPECT_THROW(d.dispatchEvent(again), std::runtime_error);
  EXPECT_EQ(quiet, 0);  // the removal held past the throw
  d.addEventListener("y", [&](Event&) { ++quiet; });
  Event y("y");
  EXPECT_TRUE(d.dispatchEvent(y));
  EXPECT_EQ(quiet, 1);  // and the dispatcher still dispatches
}

TEST_F(RuntimeTest, MouseEventsGoToTheHitObjectOnlyAndTheStageHearsThem) {
  auto parent = DisplayObject::create<Sprite>();
  auto child = DisplayObject::create<Sprite>();
  child->graphics().beginFill(0, 1);
  // The fill gives the child an area that can be hit. The parent has no drawing of its own, so the
  // point belongs to the child.
  child->graphics().drawRect(0, 0, 10, 10);
  parent->addChild(child);
  stage().addChild(parent);
  int parentHeard = 0, childHeard = 0, stageHeard = 0;
  DisplayObject* stageSaw = nullptr;
  parent->addEventListener(EventType::MOUSE_UP, [&](Event&) { ++parentHeard; });
  child->addEventListener(EventType::MOUSE_UP, [&](Event&) { ++childHeard; });
  stage().addEventListener(EventType::MOUSE_UP, [&](Event& e) {
    ++stageHeard;
    stageSaw = static_cast<MouseEvent&>(e).hitObject;
  });
  stage().mouseUp(5, 5);
  EXPECT_EQ(childHeard, 1);
  // A release isn't passed up to the parent. The stage hears it separately and learns the child
  // from hitObject.
  EXPECT_EQ(parentHeard, 0);
  EXPECT_EQ(stageHeard, 1);
  EXPECT_EQ(stageSaw, child.get());
}

// The mouse and visible flags matter when the stage looks for a target. An event dispatched
// straight to the node skips that search, so its listeners run.
TEST_F(RuntimeTest, ASyntheticMouseUpRunsListenersWhateverTheMouseFlags) {
  auto node = DisplayObject::create<Sprite>();
  node->setMouseEnabled(false);
  node->setVisible(false);
  int heard = 0;
  node->addEventListener(EventType::MOUSE_UP, [&](Event&) { ++heard; });
  MouseEvent e(EventType::MOUSE_UP);
  node->dispatchEvent(e);
  EXPECT_EQ(heard, 1);
}

TEST_F(RuntimeTest, AddedBubblesAndStageEventsReachTheWholeSubtree) {
  auto root = DisplayObject::create<Sprite>();
  auto mid = DisplayObject::create<Sprite>();
  auto leaf = DisplayObject::create<Sprite>();
  mid->addChild(leaf);
  std::vector<std::string> seen;
  root->addEventListener(EventType::ADDED, [&](Event& e) {
    seen.push_back(e.target() == mid.get() ? "added:mid" : e.target() == root.get() ? "added:root" : "?");
  });
  leaf->addEventListener(EventType::ADDED_TO_STAGE, [&](Event&) { seen.push_back("leafOnStage"); });
  leaf->addEventListener(EventType::REMOVED_FROM_STAGE, [&](Event&) { seen.push_back("leafOff"); });
  stage().addChild(root);
  root->addChild(mid);
  root->removeChild(mid);
  // The root hears its own adding and then that of mid, which bubbles up to it. The leaf hears the
  // stage events although only mid was added and removed, and "added" comes before them.
  EXPECT_EQ(seen, (std::vector<std::string>{"added:root", "added:mid", "leafOnStage", "leafOff"}));
}

TEST_F(RuntimeTest, AddingAChildAgainMovesItToTheTopAndTakingItFromAnotherParent) {
  auto a = DisplayObject::create<Sprite>();
  auto b = DisplayObject::create<Sprite>();
  auto c = DisplayObject::create<Sprite>();
  a->setName("a");
  b->setName("b");
  auto p = DisplayObject::create<Sprite>();
  p->addChild(a);
  p->addChild(b);
  // The child isn't entered twice: [a, b] becomes [b, a], so its index is 1.
  p->addChild(a);
  EXPECT_EQ(p->getChildIndex(a.get()), 1);
  EXPECT_EQ(p->getChildByName("b"), b);
  c->addChild(a);
  EXPECT_EQ(p->numChildren(), 1);
  EXPECT_EQ(a->parent(), c.get());
  // Taking it back needs no removal from c first; addChildAt does that and puts it below b.
  p->addChildAt(a, 0);
  EXPECT_EQ(p->getChildAt(0), a);
  EXPECT_EQ(c->numChildren(), 0);
}

TEST_F(RuntimeTest, BoundsAndSizeInParentSpace) {
  auto s = DisplayObject::create<Sprite>();
  s->graphics().beginFill(0, 1);
  s->graphics().drawRect(10, 0, 20, 10);
  s->setX(100);
  s->setScaleX(2);
  Rectangle b = s->getBounds(nullptr);
  // The drawing begins at 10, is doubled and then shifted by 100: 100 + 10 * 2 = 120, with a width
  // of 20 * 2 = 40.
  EXPECT_DOUBLE_EQ(b.x, 120);
  EXPECT_DOUBLE_EQ(b.width, 40);
  // Setting a width changes the scale and not the drawing: 80 over the unscaled 20 gives 4. The
  // height keeps its own scale.
  s->setWidth(80);
  EXPECT_DOUBLE_EQ(s->scaleX(), 4);
  EXPECT_DOUBLE_EQ(s->height(), 10);
}

TEST_F(RuntimeTest, FrameEventsReachEveryListenerOnOrOffTheStage) {
  auto offStage = DisplayObject::create<Sprite>();
  int frames = 0;
  offStage->addEventListener(EventType::ENTER_FRAME, [&](Event&) { ++frames; });
  runtime().advance(16);
  runtime().advance(16);
  EXPECT_EQ(frames, 2);
  // The broadcast must not own its listeners, or the node would live on and count a third frame.
  offStage.reset();  // a dropped node leaves the broadcast
  runtime().advance(16);
  EXPECT_EQ(frames, 2);
}

TEST_F(RuntimeTest, TextFieldInputKeepsItsLimitAndFilterForPastedText) {
  auto field = DisplayObject::create<TextField>();
  field->setInput(true);
  field->setMaxChars(4);
  field->setRestrict(U"0123456789");
  // The filter comes before the limit: the digits 12345 are picked out and then cut to four.
  // Cutting first would leave "1a2b" and so only "12".
  field->insertText("1a2b3c45");
  EXPECT_EQ(field->text(), "1234");
  field->backspace();
  EXPECT_EQ(field->text(), "123");
}

TEST_F(RuntimeTest, AutoSizedTextFieldGrowsWithItsText) {
  auto field = DisplayObject::create<TextField>();
  field->setAutoSize(AutoSize::Left);
  field->setText("ab");
  double narrow = field->width();
  field->setText("abcdef");
  EXPECT_GT(field->width(), narrow);
}

TEST_F(RuntimeTest, AFixedBoxFieldMeasuresItsTextWhenAskedAndAfterItsLastChange) {
  // The runtime owns the measurer, so the count is kept outside and reached by pointer, which also
  // lets the const measure() raise it.
  struct Counting : EstimatingTextMeasurer {
    int* calls;
    explicit Counting(int* c) : calls(c) {}
    Size measure(const std::string& utf8, const TextFormat& format, double wrapWidth,
                 bool multiline) const override {
      ++*calls;
      return EstimatingTextMeasurer::measure(utf8, format, wrapWidth, multiline);
    }
  };
  int calls = 0;
  Runtime::get().setTextMeasurer(std::make_unique<Counting>(&calls));
  auto field = DisplayObject::create<TextField>();
  field->setBoxSize(60, 100);
  field->setText("ab cd ef gh");
  field->setWordWrap(true);
  field->setMultiline(true);
  EXPECT_EQ(calls, 0) << "nothing asked for its size yet";
  EXPECT_EQ(field->boxWidth(), 60);
  EXPECT_EQ(calls, 0);
  const double wrapped = field->textHeight();
  // The text wraps at 56, the box's 60 less 4. The expected width comes from a plain measurer, so
  // it doesn't add to the count.
  EXPECT_EQ(field->textWidth(),
            EstimatingTextMeasurer().measure("ab cd ef gh", field->defaultTextFormat(), 56, true).width);
  EXPECT_EQ(calls, 1) << "measured once for both";
  field->setWordWrap(false);
  field->setMultiline(false);
  EXPECT_LT(field->textHeight(), wrapped) << "the size follows the last change";
  // Drops the counting measurer before the local count it points to goes out of scope.
  Runtime::resetServices();
}

TEST_F(RuntimeTest, AnAncestorDroppedByItsOwnBubblingListenerEndsTheWayUp) {
  auto top = DisplayObject::create<Sprite>();
  DisplayObject* mid = nullptr;
  int topHeard = 0;
  {
    // The inner scope lets this reference go, so removing mid from top later really destroys it.
    auto owned = DisplayObject::create<Sprite>();
    mid = owned.get();
    top->addChild(owned);  // the tree holds the only reference from here on
  }
  top->addEventListener(EventType::ADDED, [&](Event&) { ++topHeard; });
  topHeard = 0;
  // Destroys mid while the event is being handled at mid, so the way up can't rely on it to find
  // the next parent.
  mid->addEventListener(EventType::ADDED, [&](Event&) { top->removeChild(mid); });
  mid->addChild(DisplayObject::create<Sprite>());  // "added" bubbles from the leaf
  EXPECT_EQ(top->numChildren(), 0);
  EXPECT_EQ(topHeard, 0);  // it left the tree before the event went on up
}

TEST_F(RuntimeTest, MouseDownOnAFieldThatItsListenerDropsLeavesNoFocus) {
  {
    auto field = DisplayObject::create<TextField>();
    field->setInput(true);
    field->setBoxSize(50, 20);
    DisplayObject* raw = field.get();
    // A raw pointer, because a shared one held by the field's own listener would keep the field
    // alive after its removal.
    field->addEventListener(EventType::MOUSE_DOWN, [raw](Event&) { raw->removeFromParent(); });
    stage().addChild(field);
  }
  // The press did hit the field, but by the end the field is gone, and the stage must not be left
  // with focus on it.
  EXPECT_NE(stage().mouseDown(5, 5), nullptr);
  EXPECT_EQ(stage().focus(), nullptr);  // gone with its last owner
  EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(RuntimeTest, OverAndOutCarryLocalCoordinates) {
  auto a = DisplayObject::create<Sprite>();
  a->graphics().beginFill(0, 1);
  a->graphics().drawRect(0, 0, 10, 10);
  a->setX(100);
  stage().addChild(a);
  Point over, out;
  a->addEventListener(EventType::MOUSE_OVER, [&](Event& e) {
    over = {static_cast<MouseEvent&>(e).localX, static_cast<MouseEvent&>(e).localY};
  });
  a->addEventListener(EventType::MOUSE_OUT, [&](Event& e) {
    out = {static_cast<MouseEvent&>(e).localX, static_cast<MouseEvent&>(e).localY};
  });
  stage().mouseMove(103, 4);
  EXPECT_EQ(stage().pointerOver(), a);
  stage().mouseMove(120, 6);
  EXPECT_EQ(stage().pointerOver(), nullptr);
  EXPECT_DOUBLE_EQ(over.x, 3);
  EXPECT_DOUBLE_EQ(over.y, 4);
  // The leaving point is also measured from the object, 120 - 100 = 20, and may lie outside its
  // width of 10.
  EXPECT_DOUBLE_EQ(out.x, 20);
  EXPECT_DOUBLE_EQ(out.y, 6);
}

TEST_F(RuntimeTest, AFrameListenerAddedAfterAResetIsHeard) {
  auto node = DisplayObject::create<Sprite>();
  // The node already has a frame listener when the runtime is replaced. The one added afterwards
  // must still enter the node in the new runtime's broadcast.
  node->addEventListener(EventType::ENTER_FRAME, [](Event&) {});
  Runtime::reset();
  int frames = 0;
  node->addEventListener(EventType::ENTER_FRAME, [&](Event&) { ++frames; });
  runtime().advance(16);
  EXPECT_EQ(frames, 1);
}
