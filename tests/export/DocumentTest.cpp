/*
 * Checks what a Document builds from its member declarations: numbered objects, groups,
 * collections, hit areas, captions and pictures. Construction does nearly all the work, so fonts,
 * packages and observers have to be in place before a document is created. Three sample rooms
 * serve as input, and small documents declared near the end break one rule each to show the error
 * raised. Observer, fonts and the transition switch are static state, which the fixture puts back
 * after each test.
 */
#include <gtest/gtest.h>

#include "core/AssertionError.h"
#include "export/Document.h"
#include "export/TestDocuments.h"
#include "runtime/Bitmap.h"
#include "support/RuntimeTest.h"
#include "util/Transition.h"
#include "util/packageFormats/LibraryPackage.h"
#include "util/packageFormats/LibraryPackageWriter.h"
#include "util/packageFormats/TempFolder.h"
#include "util/packageFormats/TestImageCodec.h"

namespace {

using namespace qg;
using qg::test::RoomTest1Chest;
using qg::test::RoomTest1Main;
using qg::test::RoomTest1Well;

class DocumentTest : public RuntimeTest {
 protected:
  // These settings outlive a test. Resetting them here, and not at the end of a test body, also
  // covers a test that stops early at a failed ASSERT. The observer in particular refers to a
  // local variable of its test.
  void TearDown() override {
    Document::setPictureObserver(nullptr);
    ExporterSupport::clearFonts();
    Transition::enabled = true;
    RuntimeTest::TearDown();
    rt::Runtime::resetServices();
  }
  static std::vector<std::string> names(const Sprites& objects) {
    std::vector<std::string> out;
    for (const auto& o : objects) out.push_back(o->name());
    return out;
  }
  // Gives one string per inner list with its names joined by commas, so two lists of three become
  // two entries.
  static std::vector<std::string> names(const SpriteLists& lists) {
    std::vector<std::string> out;
    for (const auto& list : lists) {
      std::string joined;
      for (const auto& o : list) joined += (joined.empty() ? "" : ",") + o->name();
      out.push_back(joined);
    }
    return out;
  }
};

TEST_F(DocumentTest, ObjectsAreIndexedInDeclarationOrder) {
  std::vector<IDocumentPtr> documents{std::make_shared<RoomTest1Main>(), std::make_shared<RoomTest1Chest>(),
                                      std::make_shared<RoomTest1Well>()};
  for (const auto& doc : documents) {
    SCOPED_TRACE(doc->name());
    for (size_t i = 0; i < doc->allObjects().size(); ++i) {
      // An object's index is its place in allObjects(), which lets code go from an object to its
      // number and back without a search.
      EXPECT_EQ(doc->allObjects()[i]->index, int(i));
      EXPECT_EQ(doc->allObjects()[i]->documentName, doc->name());
    }
  }
  // The vector holds the documents by their interface; the cast gives access to the members again.
  auto main = std::static_pointer_cast<RoomTest1Main>(documents[0]);
  EXPECT_EQ(main->name(), "RoomTest1Main");
  EXPECT_EQ(names(main->allObjects()),
            (std::vector<std::string>{"background", "chestOpen", "saddle", "horse_area", "horse", "fire2",
                                      "chest_area", "chest"}));
  EXPECT_EQ(main->allObjects()[4], main->horse);
  EXPECT_EQ(main->getChildAt(5), main->fire2) << "children in creation order";
  EXPECT_EQ(main->fire2->blendMode(), rt::BlendMode::Add);
  EXPECT_FALSE(main->chestOpen->enabled());
  EXPECT_TRUE(main->horse->isDummy);
}

TEST_F(DocumentTest, GroupsHoldTheirChildren) {
  RoomTest1Chest chest;
  // The parent is the group and not the document, yet the numbering runs through the whole
  // document: lock1_s1 is object 11.
  EXPECT_EQ(chest.lock1_s1->parent(), chest.lock1.get());
  EXPECT_EQ(chest.lock1->numChildren(), 4);
  EXPECT_EQ(chest.lock1_s1->index, 11);
  EXPECT_TRUE(chest.lock1_s1->isCorrect);
  // The item name can point to another document: the saddle lying in the chest is the main room's
  // saddle. The diamond carries its own document and object name.
  EXPECT_EQ(chest.redSaddle->_itemName, "RoomTest1Main_saddle");
  EXPECT_EQ(chest.diamond->_itemName, "RoomTest1Chest_diamond");
}

TEST_F(DocumentTest, CollectionsAndNestedCollections) {
  RoomTest1Main main;
  EXPECT_EQ(names(main.fireCollection), std::vector<std::string>{"fire2"});
  RoomTest1Chest chest;
  EXPECT_EQ(names(chest.lockCollection), (std::vector<std::string>{"lock1", "lock2"}));
  EXPECT_EQ(names(chest.lock1_sCollection), (std::vector<std::string>{"lock1_s1", "lock1_s2", "lock1_s3"}));
  EXPECT_EQ(names(chest.lockCollection_sCollection),
            (std::vector<std::string>{"lock1_s1,lock1_s2,lock1_s3", "lock2_s1,lock2_s2,lock2_s3"}));
  // The nested list holds the very object the member points to, not a copy.
  EXPECT_EQ(chest.lockCollection_sCollection[1][0], chest.lock2_s1);
}

TEST_F(DocumentTest, HitAreasLinkWhicheverComesFirst) {
  RoomTest1Main main;
  // The members are initialised in declaration order, so an area may exist before its object or
  // the other way round. The link by name, horse_area to horse, has to work in both cases.
  EXPECT_EQ(main.horse->hitArea(), main.object("horse_area")) << "area before its object";
  RoomTest1Well well;
  EXPECT_EQ(well.rope->hitArea(), well.object("rope_area")) << "area after its object";
  EXPECT_EQ(well.well->hitArea(), well.object("well_area"));
  EXPECT_FALSE(well.bucket->hitArea());
  auto area = well.object("well_area");
  EXPECT_DOUBLE_EQ(area->x(), 79);
  EXPECT_DOUBLE_EQ(area->graphics().bounds().width, 355);
}

TEST_F(DocumentTest, ClicksReachTheLaterObjectThroughHitAreas) {
  auto well = std::make_shared<RoomTest1Well>();
  stage().addChild(well);
  EXPECT_EQ(stage().mouseUp(150, 300), well->rope.get()) << "the rope lies over the well";
  // With the rope disabled, the same point falls through to the well below it.
  well->rope->changeEnabledState(false, false);
  EXPECT_EQ(stage().mouseUp(150, 300), well->well.get());
  EXPECT_EQ(stage().mouseUp(700, 700), nullptr) << "pictures that take no clicks block none";
}

TEST_F(DocumentTest, SharedSpritesUnlistedObjectsAndCaptions) {
  RoomTest1Main main;
  EXPECT_EQ(names(main.sharedSprites()), (std::vector<std::string>{"chestOpen", "saddle"}));
  EXPECT_TRUE(RoomTest1Well().sharedSprites().empty());

  ExporterSupport::registerFont("button", [](const std::string& text, double, double) {
    auto node = std::make_shared<rt::Sprite>();
    node->setName(text);
    return node;
  });
  RoomTest1Well well;
  EXPECT_EQ(well.allObjects().size(), 7u);
  // Seven objects are listed with indexes 0 to 6, and the ring takes the next number, 7. It can
  // still be found by name and among the built objects.
  EXPECT_EQ(well.ring->index, 7) << "counted, but not listed";
  EXPECT_EQ(well.object("ring"), well.ring);
  EXPECT_EQ(well.builtObjects().back(), well.ring);
  EXPECT_EQ(well.label->text(), "mWell");
  EXPECT_TRUE(well.label->getChildByName("bitmap"));
  auto ring = std::static_pointer_cast<rt::Bitmap>(well.ring->getChildByName("bitmap"))->bitmapData();
  ASSERT_TRUE(ring);
  EXPECT_EQ(ring->width(), 64);
}

TEST_F(DocumentTest, PicturesComeFromThePackage) {
  TestImageCodec::install();
  TempFolder folder;
  const auto file = folder.file("RoomTest1.zip");
  // The package holds a picture for the background alone, so the bucket shows what happens to a
  // picture that is missing from it.
  ASSERT_TRUE(LibraryPackageWriter::write(
      file, {{"RoomTest1Well_background.png", TestImageCodec::solid(9, 7, 0xFF000000)}}));
  auto package = std::make_shared<LibraryPackage>();
  package->load(file);
  // Gives the runtime a turn after the load, without moving the clock, before the document asks
  // for its pictures.
  runtime().advance(0);
  RoomTest1Well well(package);
  EXPECT_EQ(well.packageBacking, package);
  auto bitmap = std::static_pointer_cast<rt::Bitmap>(well.background->getChildByName("bitmap"));
  ASSERT_TRUE(bitmap->bitmapData());
  // The size is that of the stored 9 × 7 picture, so it came from the package and not from the
  // document's own declaration.
  EXPECT_EQ(bitmap->bitmapData()->width(), 9);
  // A picture the package lacks still gets its bitmap node, just without data, and building the
  // document does not fail.
  EXPECT_FALSE(std::static_pointer_cast<rt::Bitmap>(well.bucket->getChildByName("bitmap"))->bitmapData());
}

TEST_F(DocumentTest, PictureObserverHearsEveryPackagePicture) {
  std::vector<std::string> seen;
  // Must be set before the document is built, since the calls come from its constructor. The id is
  // document name, underscore and picture name, the same form as the file names in a package.
  Document::setPictureObserver([&seen](const std::string& id, int w, int h) {
    seen.push_back(id + " " + std::to_string(w) + "x" + std::to_string(h));
  });
  RoomTest1Well well;
  EXPECT_EQ(seen, (std::vector<std::string>{"RoomTest1Well_background 1036x720",
                                            "RoomTest1Well_bucket 90x110", "RoomTest1Well_rope 200x300"}));
}

TEST_F(DocumentTest, UpdatePulsesAndFlipBooks) {
  RoomTest1Main main;
  main.update(0, 0.016);
  // The expected value comes from the same pulse function at time 0, so this checks that update()
  // passes the right arguments on to fire2, not the curve itself.
  EXPECT_NEAR(main.fire2->alpha(), ExporterSupport::pulseAnimation("sin", 0, 0, 0.8, 2, 200), 1e-12);

  struct FlipBook : Document {
    // Deriving from Document and naming flipBook in a using declaration makes it callable from the
    // test.
    FlipBook() : Document("FlipBook", nullptr) {}
    using Document::flipBook;
  };
  Transition::enabled = false;  // so the frames' fades end at once
  Sprites frames;
  for (int i = 0; i < 8; ++i) frames.push_back(std::make_shared<InteractiveSprite>());
  // Returns the index of the one enabled frame, -1 if there is none and 99 if there are several.
  // With frames 2 and 5 enabled, k becomes 2 and then 99, so a frame left on cannot pass
  // unnoticed.
  auto shown = [&frames] {
    int k = -1;
    for (int i = 0; i < 8; ++i) {
      if (frames[size_t(i)]->enabled()) k = k == -1 ? i : 99;
    }
    return k;
  };
  struct Case {
    double time;
    int frame;
  };
  // Each of the 8 frames lasts 0.05 s, so a round takes 0.4 s. 0.399 is still frame 7 and 0.4
  // starts again at 0. 12.45 is 31 rounds, 12.4 s, plus 0.05 s, which gives frame 1.
  for (auto c : {Case{0, 0}, Case{0.049, 0}, Case{0.05, 1}, Case{0.399, 7}, Case{0.4, 0}, Case{0.449, 0},
                 Case{12.45, 1}}) {
    FlipBook::flipBook(frames, c.time);
    EXPECT_EQ(shown(), c.frame) << "at " << c.time;
  }
}

// Documents that break the form stop at once, naming the document.
struct MissingCollection : Document {
  // fire2 has the base "fire", so nothing matches "flame". The assertion is raised in the
  // constructor, before an empty list can reach a room.
  MissingCollection() : Document("MissingCollection", nullptr) {}
  SpritePtr fire2 = picture("fire2");
  Sprites flameCollection = collection("flameCollection");
};
struct ObjectAfterCollection : Document {
  // fire3 belongs to fireCollection but is declared after it, when the list has already been made
  // without it.
  ObjectAfterCollection() : Document("ObjectAfterCollection", nullptr) {}
  SpritePtr fire2 = picture("fire2");
  Sprites fireCollection = collection("fireCollection");
  SpritePtr fire3 = picture("fire3");
};
struct TwoNamesAlike : Document {
  // Objects are looked up by name, so a second rope would make the name ambiguous.
  TwoNamesAlike() : Document("TwoNamesAlike", nullptr) {}
  SpritePtr a = picture("rope");
  SpritePtr b = picture("rope");
};
struct ForeignParent : Document {
  // `stranger` is created directly and not through picture(), so the document does not know it and
  // refuses it as a parent.
  ForeignParent() : Document("ForeignParent", nullptr) {}
  SpritePtr stranger = std::make_shared<InteractiveSprite>();
  SpritePtr child = picture("child").in(stranger);
};

TEST_F(DocumentTest, BrokenDocumentsAssert) {
  // Returns the assertion's text, or "(no error)" if the document could be built, so an unexpected
  // success fails the comparison with a readable message. Exceptions of other types pass through.
  auto message = [](auto make) -> std::string {
    try {
      make();
    } catch (const AssertionError& error) {
      return error.what();
    }
    return "(no error)";
  };
  EXPECT_EQ(message([] { MissingCollection(); }),
            "MissingCollection: no object belongs to the collection flameCollection");
  EXPECT_NE(
      message([] { ObjectAfterCollection(); }).find("ObjectAfterCollection: the object fire3 comes after"),
      std::string::npos);
  EXPECT_EQ(message([] { TwoNamesAlike(); }), "TwoNamesAlike: two objects are named rope");
  EXPECT_NE(message([] { ForeignParent(); }).find("not an object of this document"), std::string::npos);
}

}  // namespace
