/*
 * Builds small display trees and checks which node the stage's hitTest gives back for a point. In
 * the first table each row holds a builder, a point and a name; the test builds the tree, asks
 * once and compares names. Two tests in the middle check how localToGlobal and globalToLocal place
 * points, with a scroll window and off the stage. The second table asks about the same point twice
 * with a change in between: the first answer has to be a miss, so that whatever hitTest remembers
 * from it would show up as a wrong second answer.
 */
#include <functional>
#include <string>

#include "runtime/Bitmap.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "support/RuntimeTest.h"

using namespace rt;

namespace {
// The rectangle is drawn from the node's own origin, and x and y move the node, not the drawing.
// So box("b", 50, 50, 100, 100) covers 50 to 150 in its parent, and a later scale or rotation
// turns about its top left corner.
SpriteNodePtr box(const std::string& name, double x, double y, double w, double h, double fillAlpha = 1) {
  auto s = DisplayObject::create<Sprite>();
  s->setName(name);
  s->setX(x);
  s->setY(y);
  // The fill is never ended here. The row "a drawing drawn further" counts on that: it adds a
  // rectangle to such a box later without beginning a fill of its own.
  s->graphics().beginFill(0x336699, fillAlpha);
  s->graphics().drawRect(0, 0, w, h);
  return s;
}

// A miss becomes the text "(none)", so a row can expect it like any name and a failure prints
// names instead of pointers. The result is a std::string, which makes the comparison with a row's
// const char* go by characters.
std::string nameOf(DisplayObject* o) {
  return o ? o->name() : "(none)";
}

// One still tree and one question. The point is in stage coordinates, and the builder has to name
// its nodes, because the name is all the test compares.
struct HitCase {
  const char* what;
  std::function<void(Stage&)> build;
  double x, y;
  const char* expected;
};
}  // namespace

// Joins the fixture that supplies stage() with a table row as parameter. Each row runs as a test
// of its own, so a failing row does not keep the later ones from running.
class HitTestTable : public RuntimeTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTestTable, TopMostTargetFollowsTheRules) {
  const HitCase& c = GetParam();
  c.build(stage());
  EXPECT_EQ(nameOf(stage().hitTest({c.x, c.y})), c.expected) << c.what;
}

// The test names are the row numbers, since the descriptions hold spaces and colons that gtest
// does not take in a name. A row put in the middle therefore renames those after it; the
// description is printed on failure to tell which one it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitTestTable,
    ::testing::Values(HitCase{"later sibling wins an overlap",
                              [](Stage& s) {
                                s.addChild(box("a", 0, 0, 100, 100));
                                // This box covers 50 to 150 both ways, so (60, 60) lies in both
                                // boxes and the order of adding alone decides.
                                s.addChild(box("b", 50, 50, 100, 100));
                              },
                              60, 60, "b"},
                      HitCase{"outside every shape hits nothing but the stage",
                              [](Stage& s) { s.addChild(box("a", 0, 0, 10, 10)); }, 50, 50, "(none)"},
                      HitCase{"fill alpha 0 still takes clicks",
                              [](Stage& s) { s.addChild(box("clear", 0, 0, 100, 100, 0)); }, 10, 10, "clear"},
                      HitCase{"a picture at alpha 0 is hit by its rectangle",
                              [](Stage& s) {
                                // The picture covers 0 to 40, so (39, 39) is its last pixel. No
                                // pixel is set here and the alpha is 0: the hit has to come from
                                // the size, not from what can be seen.
                                auto b = DisplayObject::create<Bitmap>(std::make_shared<BitmapData>(40, 40));
                                b->setName("pic");
                                b->setAlpha(0);
                                s.addChild(b);
                              },
                              39, 39, "pic"},
                      HitCase{"an empty picture takes nothing",
                              [](Stage& s) {
                                // Without bitmap data there is no rectangle at all, so even the
                                // node's own origin has to miss.
                                auto b = DisplayObject::create<Bitmap>();
                                b->setName("empty");
                                s.addChild(b);
                              },
                              0, 0, "(none)"},
                      HitCase{"invisible node neither takes nor blocks",
                              [](Stage& s) {
                                s.addChild(box("under", 0, 0, 100, 100));
                                auto top = box("top", 0, 0, 100, 100);
                                // Hiding the upper box must send the search on to the sibling
                                // beneath it; stopping at the hidden node would give "(none)"
                                // here.
                                top->setVisible(false);
                                s.addChild(top);
                              },
                              10, 10, "under"},
                      HitCase{"children of an invisible parent take nothing",
                              [](Stage& s) {
                                auto parent = DisplayObject::create<Sprite>();
                                parent->setName("parent");
                                // The child's own visible flag stays on, so the miss has to follow
                                // from the parent's flag.
                                parent->setVisible(false);
                                parent->addChild(box("child", 0, 0, 100, 100));
                                s.addChild(parent);
                              },
                              10, 10, "(none)"},
                      HitCase{"mouseEnabled off neither takes nor blocks",
                              [](Stage& s) {
                                s.addChild(box("under", 0, 0, 100, 100));
                                auto top = box("top", 0, 0, 100, 100);
                                // The box is still visible and drawn, which sets this row apart
                                // from the hidden one: the node is passed over for the mouse and
                                // the box beneath answers.
                                top->setMouseEnabled(false);
                                s.addChild(top);
                              },
                              10, 10, "under"},
                      HitCase{"mouseChildren off: the container takes its child's hit",
                              [](Stage& s) {
                                auto group = DisplayObject::create<Sprite>();
                                group->setName("group");
                                // The group draws nothing itself. The child covers 20 to 50, so at
                                // (25, 25) the child's shape is what is hit and the group's name
                                // is what comes back.
                                group->setMouseChildren(false);
                                group->addChild(box("child", 20, 20, 30, 30));
                                s.addChild(group);
                              },
                              25, 25, "group"},
                      HitCase{"mouseChildren on: the child itself is the target",
                              [](Stage& s) {
                                auto group = DisplayObject::create<Sprite>();
                                group->setName("group");
                                // The same tree as the row before without the switch, which also
                                // pins the default: a container lets its children be targets
                                // unless told otherwise.
                                group->addChild(box("child", 20, 20, 30, 30));
                                s.addChild(group);
                              },
                              25, 25, "child"},
                      HitCase{"mouseChildren off ignores hidden descendants",
                              [](Stage& s) {
                                auto group = DisplayObject::create<Sprite>();
                                group->setName("group");
                                group->setMouseChildren(false);
                                auto child = box("child", 20, 20, 30, 30);
                                // A container that answers for its children must still leave out
                                // the hidden ones. Without that check the group would be hit at
                                // (25, 25), where nothing is shown.
                                child->setVisible(false);
                                group->addChild(child);
                                s.addChild(group);
                              },
                              25, 25, "(none)"},
                      HitCase{"a hidden hit area still gives the click region",
                              [](Stage& s) {
                                auto target = DisplayObject::create<Sprite>();
                                target->setName("target");
                                target->setMouseChildren(false);
                                // The area is a sibling of the target, not its child, and covers
                                // 200 to 250. It is hidden and has a clear fill, while the target
                                // draws nothing, so a hit at (210, 210) can come from the area's
                                // shape alone.
                                auto area = box("target_area", 200, 200, 50, 50, 0);
                                area->setVisible(false);
                                s.addChild(area);
                                s.addChild(target);
                                target->setHitArea(area);
                              },
                              210, 210, "target"},
                      HitCase{"outside its hit area a node is not hit even on its own drawing",
                              [](Stage& s) {
                                auto target = box("target", 0, 0, 100, 100);
                                target->setMouseChildren(false);
                                auto area = box("target_area", 200, 200, 50, 50, 0);
                                area->setVisible(false);
                                s.addChild(area);
                                s.addChild(target);
                                // The target's drawing does cover (10, 10). Once a hit area is set
                                // it replaces the node's own shape instead of adding to it.
                                target->setHitArea(area);
                              },
                              10, 10, "(none)"},
                      HitCase{"a hit area is placed by its own transform",
                              [](Stage& s) {
                                auto holder = DisplayObject::create<Sprite>();
                                holder->setX(300);
                                // On the stage the area covers x 310 to 330 and y 10 to 30, the
                                // holder's 300 included. The target sits at the origin, so (315,
                                // 15) is a hit only if the area is placed through its own parents
                                // and not through the target's.
                                auto area = box("area", 10, 10, 20, 20, 0);
                                holder->addChild(area);
                                s.addChild(holder);
                                auto target = DisplayObject::create<Sprite>();
                                target->setName("target");
                                s.addChild(target);
                                target->setHitArea(area);
                              },
                              315, 15, "target"},
                      HitCase{"a node that serves as a hit area is never the target itself",
                              [](Stage& s) {
                                auto target = DisplayObject::create<Sprite>();
                                target->setName("target");
                                // The target cannot take the click, and the area lies on top,
                                // visible, drawn and open to the mouse. The miss shows that
                                // serving as a hit area is enough to rule a node out, even when
                                // the node it serves is closed to the mouse.
                                target->setMouseEnabled(false);
                                auto area = box("area", 0, 0, 50, 50);
                                s.addChild(target);
                                s.addChild(area);
                                target->setHitArea(area);
                              },
                              10, 10, "(none)"},
                      HitCase{"scale and rotation are honoured",
                              [](Stage& s) {
                                auto b = box("turned", 0, 0, 100, 10);
                                // The node's origin is the point it turns about, so the position
                                // matters. Seen from the turned box, (95, 150) is (50, 5), inside
                                // its 100 by 10 drawing; unturned, the box would end at y 110 and
                                // miss.
                                b->setX(100);
                                b->setY(100);
                                b->setRotation(90);  // now covers x 90..100, y 100..200
                                s.addChild(b);
                              },
                              95, 150, "turned"},
                      HitCase{"a mirrored node is hit on its mirrored side",
                              [](Stage& s) {
                                // The mirror runs about the node's origin at x 100, so the point's
                                // x of 60 becomes 40 in the box, within its 50. Without the mirror
                                // the box would cover 100 to 150 and miss.
                                auto b = box("mirror", 100, 0, 50, 50);
                                b->setScaleX(-1);  // covers x 50..100
                                s.addChild(b);
                              },
                              60, 10, "mirror"},
                      HitCase{"a node scaled to nothing neither takes nor blocks",
                              [](Stage& s) {
                                s.addChild(box("under", 200, 200, 100, 100));
                                auto flat = box("flat", 0, 0, 100, 100);
                                // A scale of 0 leaves no inverse to bring the point into the
                                // node's own coordinates. Such a node has to be passed over, with
                                // the search going on to the box beneath, which covers 200 to 300.
                                flat->setScaleX(0);
                                s.addChild(flat);
                              },
                              250, 250, "under"},
                      HitCase{"the clip window cuts the children off",
                              [](Stage& s) {
                                auto clip = DisplayObject::create<Sprite>();
                                // The child is 200 wide and does hold (80, 10), but the window
                                // ends at x 50. Neither the child nor the clipping container may
                                // answer there.
                                clip->setScrollRect(Rectangle{0, 0, 50, 50});
                                clip->addChild(box("inside", 0, 0, 200, 200));
                                s.addChild(clip);
                              },
                              80, 10, "(none)"}),
    [](const auto& info) { return std::to_string(info.index); });

// The window's corner is taken off before the node's own position is added: the child's x of 100,
// less 100, plus the clip's 10, gives 10, and its y gives 0. The hit test has to agree with that:
// (12, 2) is (102, 102) inside the clip, which lies in the window and on the child.
TEST_F(RuntimeTest, ScrollRectShowsItsTopLeftAtTheOrigin) {
  auto clip = DisplayObject::create<Sprite>();
  clip->setX(10);
  clip->setScrollRect(Rectangle{100, 100, 50, 50});
  auto child = box("child", 100, 100, 10, 10);
  clip->addChild(child);
  stage().addChild(clip);
  Point g = child->localToGlobal({0, 0});
  EXPECT_DOUBLE_EQ(g.x, 10);
  EXPECT_DOUBLE_EQ(g.y, 0);
  EXPECT_EQ(stage().hitTest({12, 2}), child.get());
}

// No node here is added to the stage. The top node's own x still counts: 1 + 5 + 50 gives 56, and
// y is 1 + 5 as the top has none. Going back must return the starting point.
TEST_F(RuntimeTest, CoordinatesOfANodeOutsideTheStageAreRelativeToItsTopAncestor) {
  auto top = DisplayObject::create<Sprite>();
  top->setX(50);
  auto child = box("c", 5, 5, 10, 10);
  top->addChild(child);
  Point g = child->localToGlobal({1, 1});
  EXPECT_DOUBLE_EQ(g.x, 56);
  EXPECT_DOUBLE_EQ(g.y, 6);
  Point back = child->globalToLocal(g);
  EXPECT_DOUBLE_EQ(back.x, 1);
  EXPECT_DOUBLE_EQ(back.y, 1);
}

// A click passes over subtrees by bounds kept from the click before: whatever changed
// in between must still be found. Each case is clicked once (the bounds are known),
// changed, and clicked again where only the change reaches.
namespace {
// Splits a row in two, as the first click has to fall between building and changing. The returned
// function holds its nodes by shared pointer copies, so it can still be called after the builder's
// locals are gone.
struct ChangeCase {
  const char* what;
  std::function<std::function<void()>(Stage&)> build;  // builds the tree, returns the change
  double x, y;
  const char* expected;
};

// A container on the stage holding a small box far from the point clicked.
SpriteNodePtr holder(Stage& s) {
  // Both the group's own drawing and its child "near" cover 0 to 10, so a click at (105, 105)
  // finds nothing. Rows fetch "near" with getChildAt(0), so it has to stay the first child.
  auto group = box("group", 0, 0, 10, 10);
  group->addChild(box("near", 0, 0, 10, 10));
  s.addChild(group);
  return group;
}
}  // namespace

class HitTestAfterChange : public RuntimeTest, public ::testing::WithParamInterface<ChangeCase> {};

// The first click is part of the check and not mere set-up: it shows that the point was empty and
// gives the tree its chance to keep bounds. Without it a stale bound could never make the second
// answer wrong.
TEST_P(HitTestAfterChange, FindsWhatChangedSinceTheLastClick) {
  const ChangeCase& c = GetParam();
  auto change = c.build(stage());
  EXPECT_EQ(nameOf(stage().hitTest({c.x, c.y})), "(none)") << c.what;
  change();
  EXPECT_EQ(nameOf(stage().hitTest({c.x, c.y})), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitTestAfterChange,
    ::testing::Values(ChangeCase{"a hidden child shown",
                                 [](Stage& s) {
                                   auto group = holder(s);
                                   auto far = box("far", 100, 100, 10, 10);
                                   // The hidden box already covers 100 to 110. Bounds kept without
                                   // it must be dropped when it is shown, although no position or
                                   // size changes.
                                   far->setVisible(false);
                                   group->addChild(far);
                                   return [far] { far->setVisible(true); };
                                 },
                                 105, 105, "far"},
                      ChangeCase{"a child moved onto the point",
                                 [](Stage& s) {
                                   auto group = holder(s);
                                   auto near = group->getChildAt(0);
                                   return [near] {
                                     near->setX(100);
                                     near->setY(100);
                                   };
                                 },
                                 105, 105, "near"},
                      ChangeCase{"a child added to a container clicked before",
                                 [](Stage& s) {
                                   auto group = holder(s);
                                   return [group] { group->addChild(box("added", 100, 100, 10, 10)); };
                                 },
                                 105, 105, "added"},
                      ChangeCase{"a container scaled over the point",
                                 [](Stage& s) {
                                   auto group = holder(s);
                                   // Both the group's drawing and the child grow from 10 to 200
                                   // wide, and the child wins because it lies above its parent's
                                   // drawing. The change is made on the parent alone.
                                   return [group] { group->setScale(20); };
                                 },
                                 105, 105, "near"},
                      ChangeCase{"a container turned over the point",
                                 [](Stage& s) {
                                   auto group = holder(s);
                                   // Moved before the first click, the child covers x 100 to 110
                                   // and y 0 to 10 in the group. A quarter turn takes (x, y) to
                                   // (-y, x), so it then covers x -10 to 0 and y 100 to 110, where
                                   // (-5, 105) falls.
                                   group->getChildAt(0)->setX(100);
                                   return [group] { group->setRotation(90); };
                                 },
                                 -5, 105, "near"},
                      ChangeCase{"a picture given a larger one",
                                 [](Stage& s) {
                                   auto group = holder(s);
                                   auto pic =
                                       DisplayObject::create<Bitmap>(std::make_shared<BitmapData>(10, 10));
                                   pic->setName("pic");
                                   group->addChild(pic);
                                   // The node keeps its position and scale, and just its content
                                   // grows from 10 to 200 pixels. The new picture has to reach the
                                   // bounds of the containers above it.
                                   return
                                       [pic] { pic->setBitmapData(std::make_shared<BitmapData>(200, 200)); };
                                 },
                                 105, 105, "pic"},
                      ChangeCase{"a drawing drawn further",
                                 [](Stage& s) {
                                   auto group = holder(s);
                                   // getChildAt gives a plain display object, which has to be a
                                   // Sprite to be drawn on; the cast holds because holder() put a
                                   // box there. The new rectangle lands at 100 to 110, as both
                                   // nodes sit at the origin.
                                   auto near = std::static_pointer_cast<Sprite>(group->getChildAt(0));
                                   return [near] { near->graphics().drawRect(100, 100, 10, 10); };
                                 },
                                 105, 105, "near"},
                      ChangeCase{"a text box made larger",
                                 [](Stage& s) {
                                   auto group = holder(s);
                                   auto field = DisplayObject::create<TextField>();
                                   field->setName("field");
                                   // No text is ever set, so the box size alone decides what the
                                   // field covers: 10 at the first click, 200 at the second.
                                   field->setBoxSize(10, 10);
                                   group->addChild(field);
                                   return [field] { field->setBoxSize(200, 200); };
                                 },
                                 105, 105, "field"},
                      ChangeCase{"a node given a hit area elsewhere",
                                 [](Stage& s) {
                                   auto group = holder(s);
                                   auto area = box("area", 100, 100, 10, 10);
                                   area->setVisible(false);
                                   s.addChild(area);
                                   auto near = group->getChildAt(0);
                                   // The area lies on the stage, outside the group, and is hidden,
                                   // hence the miss at first. Afterwards "near" is hit far beyond
                                   // anything its group draws, so the group's bounds must not rule
                                   // the point out.
                                   return [near, area] { near->setHitArea(area); };
                                 },
                                 105, 105, "near"}),
    [](const auto& info) { return std::to_string(info.index); });
