/*
 * Checks how dotted messages are matched against sound patterns and how clips are registered. A
 * catalogue takes patterns in order, and match() answers with a pointer to the id list of the
 * first one that fits the whole message, or null. The matching tests work on catalogues alone. The
 * clip tests need a runtime with a temporary install folder and a recording sound manager, because
 * registering an id hands a file path to that manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Platform.h"
#include "export/ExporterSupportSound.h"
#include "support/RuntimeTest.h"
#include "util/ScratchFolder.h"

namespace {

using Ids = std::vector<std::string>;

// A catalogue built from a list of (pattern, ids), as the room catalogues are.
class Catalogue : public qg::ExporterSupportSound {
 public:
  // The list keeps its written order, and that order decides which of two fitting patterns
  // answers.
  Catalogue(std::initializer_list<std::pair<const char*, Ids>> patterns) {
    for (const auto& [pattern, ids] : patterns) defineSounds(pattern, ids);
  }
  void registerClip(const std::string& id) { registerSound(id); }
  void define(const std::string& pattern, const Ids& ids) { defineSounds(pattern, ids); }
};

// A slice of the common, room 3 and room 5 catalogues, in their priority order.
Catalogue rooms() {
  // "$" stands for any text within one part, "{a|b}" for one of the listed texts, and "!x" for a
  // part other than x. Order matters: if "SceneStack.$.$" stood above the Room3 entries, it would
  // take "SceneStack.push.Room3LetterZoom" and give Common_EarthWalk in place of Common_Paper.
  return Catalogue{
      {"Inventory.deselect.$", {"Common_ItemSelect"}},
      {"$.{diamond|ruby}.hide", {"Common_DiamondPickup"}},
      {"Inventory.add.$", {"Common_PickUpItem", "Common_PickUpItem2"}},
      {"room.exit.roomFinished", {"Common_LevelComplete"}},
      {"SceneStack.push.Room3LetterZoom", {"Common_Paper"}},
      {"SceneStack.$.{Room3Main|Room3Clock}", {"Common_WoodWalk"}},
      {"Room3Upstairs.closedDoor.used.!key", {"Common_DoorLocked"}},
      {"Room3Clock.circle$.used.$", {"Room3_WoodClockClick"}},
      {"lock$_s1.show", {"Lock_S1"}},
      {"SceneStack.$.$", {"Common_EarthWalk"}},
      {"Room5StatueBase.swap.{red|green}Shield{1|2}.{red|green}Shield{1|2}", {"Common_MetalClick"}},
      {"Empty..part", {"Empty_Part"}},
      {"never.!$", {"Never"}},
      {"any.!", {"AnyNonEmpty"}},
  };
}

}  // namespace

TEST(ExporterSupportSound, MatchesMessagesAgainstPatternsInOrder) {
  const Catalogue catalogue = rooms();
  struct Case {
    const char* message;
    const char* firstId;  // null: no pattern fits
  };
  // "SceneStack.pop.Room3LetterZoom" misses the push pattern and the Room3Main or Room3Clock
  // choice, so it falls through to "SceneStack.$.$". "!key" refuses the exact part "key" but
  // accepts "keyring". "$" may stand for nothing, as in "circle", yet it does not cross a dot, so
  // a message with a part too many or too few finds no pattern.
  const Case cases[] = {
      {"Inventory.deselect.candle", "Common_ItemSelect"},
      {"Room5Door.diamond.hide", "Common_DiamondPickup"},
      {"Room5Door.ruby.hide", "Common_DiamondPickup"},
      {"Room5Door.diamond1.hide", nullptr},
      {"Inventory.add.candle", "Common_PickUpItem"},
      {"Inventory.add", nullptr},
      {"room.exit.roomFinished", "Common_LevelComplete"},
      {"Room.exit.roomFinished", nullptr},
      {"SceneStack.push.Room3LetterZoom", "Common_Paper"},
      {"SceneStack.pop.Room3Clock", "Common_WoodWalk"},
      {"SceneStack.pop.Room3LetterZoom", "Common_EarthWalk"},
      {"SceneStack.push.Room5Door", "Common_EarthWalk"},
      {"SceneStack.push", nullptr},
      {"SceneStack.push.Room5Door.extra", nullptr},
      {"Room3Upstairs.closedDoor.used.emptyHanded", "Common_DoorLocked"},
      {"Room3Upstairs.closedDoor.used.candle", "Common_DoorLocked"},
      {"Room3Upstairs.closedDoor.used.key", nullptr},
      {"Room3Upstairs.closedDoor.used.keyring", "Common_DoorLocked"},
      {"Room3Clock.circle.used.emptyHanded", "Room3_WoodClockClick"},
      {"Room3Clock.circle7.used.gear", "Room3_WoodClockClick"},
      {"Room3Clock.circle7.used.", "Room3_WoodClockClick"},
      {"Room3Clock.Circle7.used.gear", nullptr},
      {"Room3Clock.circle\n7.used.gear", nullptr},  // "." does not match a line break
      {"Room3Clock.circle\r.used.gear", nullptr},
      {"Room3Clock.circle\t7.used.gear", "Room3_WoodClockClick"},
      {"lock_s1.show", "Lock_S1"},
      {"lock12_s1.show", "Lock_S1"},
      {"lock12_s2.show", nullptr},
      {"Room5StatueBase.swap.greenShield2.redShield1", "Common_MetalClick"},
      {"Room5StatueBase.swap.blueShield2.redShield1", nullptr},
      {"Empty..part", "Empty_Part"},
      {"Empty.x.part", nullptr},
      {"never.anything", nullptr},
      {"never.", nullptr},
      {"any.thing", "AnyNonEmpty"},
      {"any.", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const auto* ids = catalogue.match(c.message);
    if (!c.firstId) {
      EXPECT_EQ(ids, nullptr);
    } else {
      // Stops the test on null, since the next line reads through the pointer.
      ASSERT_NE(ids, nullptr);
      // Looks at the first id alone; "Inventory.add.$" has a second one that is not compared here.
      EXPECT_EQ(ids->front(), c.firstId);
    }
  }
}

TEST(ExporterSupportSound, EarlierPatternsWinAndExpansionsShareOneList) {
  const Catalogue catalogue{
      {"SceneStack.$.$", {"General"}},
      {"SceneStack.push.Room5Door", {"Specific"}},
      {"$.{a|b|c}.{x|y}", {"One", "Two"}},
  };
  // Both of the first two patterns fit; the general one wins because it was defined first, not
  // because of how closely it fits.
  EXPECT_EQ(*catalogue.match("SceneStack.push.Room5Door"), Ids{"General"});
  const auto* first = catalogue.match("o.a.x");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(*first, (Ids{"One", "Two"}));
  // Compares addresses: the pattern expands to three times two, six combinations, and all of them
  // must lead to the same list object, not to equal copies.
  for (const char* message : {"o.b.x", "o.c.x", "o.a.y", "o.b.y", "o.c.y"})
    EXPECT_EQ(catalogue.match(message), first);
  EXPECT_EQ(catalogue.match("o.d.x"), nullptr);
}

// Patterns named by a later part, by none, or by a first part a negation or a wildcard
// keeps open still answer in their order; an answer asked again is the same, and a
// pattern defined later is heard.
TEST(ExporterSupportSound, PatternsKeepTheirOrderWhicheverPartNamesThem) {
  Catalogue catalogue{
      {"$.well.hide", {"Later"}},
      {"$.$.$", {"Any"}},
      {"Room1Well.well.hide", {"Named"}},
  };
  // All three patterns fit this message. The first one does not name the leading part, so a lookup
  // that went straight to patterns starting with "Room1Well" would wrongly answer "Named".
  EXPECT_EQ(*catalogue.match("Room1Well.well.hide"), Ids{"Later"});
  EXPECT_EQ(*catalogue.match("Room1Well.bucket.hide"), Ids{"Any"});
  // Repeats the first question after a different one, so a remembered answer must belong to its
  // own message.
  EXPECT_EQ(*catalogue.match("Room1Well.well.hide"), Ids{"Later"});
  const Catalogue negated{
      {"!Inventory.add.$", {"NotInventory"}},
      {"Inventory.add.$", {"Inventory"}},
      {"Inv$.add.$", {"Prefix"}},
  };
  EXPECT_EQ(*negated.match("Scene.add.rope"), Ids{"NotInventory"});
  // The negated pattern refuses "Inventory", and the exact pattern then comes before "Inv$", which
  // would fit as well.
  EXPECT_EQ(*negated.match("Inventory.add.rope"), Ids{"Inventory"});
  EXPECT_EQ(negated.match("Inventory.add"), nullptr);
  // Asked before the pattern exists. If this null were remembered beyond define(), the same
  // question below would still find nothing.
  EXPECT_EQ(catalogue.match("Room1Well.rope"), nullptr);
  catalogue.define("$.rope", {"Rope"});
  EXPECT_EQ(*catalogue.match("Room1Well.rope"), Ids{"Rope"});
}

TEST(ExporterSupportSound, AnEmptyMessageFitsOnlyWildcardsAndEmptyParts) {
  const Catalogue wildcard{{"$", {"W"}}};
  EXPECT_NE(wildcard.match(""), nullptr);
  const Catalogue emptyPart{{"", {"E"}}};
  EXPECT_NE(emptyPart.match(""), nullptr);
  EXPECT_EQ(emptyPart.match("x"), nullptr);
  // The class has no default constructor, so empty braces call the list constructor with no
  // patterns.
  const Catalogue none{};
  EXPECT_EQ(none.match("Inventory.add.candle"), nullptr);
}

// Gives each test its own install folder and a sound manager that notes what is registered with
// it.
class ExporterSupportSoundClips : public RuntimeTest {
 protected:
  // The base set-up runs first because runtime() is used further down.
  void SetUp() override {
    RuntimeTest::SetUp();
    qg::Platform::resetForTests();
    auto& desktop = installTemporaryDesktop(folder);
    rt::Files::createDirectories(desktop.install + "/Data");
    auto sound = std::make_unique<rt::RecordingSoundManager>();
    // The plain pointer is taken before the move empties the unique_ptr. The runtime owns the
    // manager from then on, so _sound may be used no longer than the runtime keeps it.
    _sound = sound.get();
    runtime().setSoundManager(std::move(sound));
  }
  // Undoes the platform and service changes before the base class takes down its part.
  void TearDown() override {
    qg::Platform::resetForTests();
    rt::Runtime::resetServices();
    RuntimeTest::TearDown();
  }
  ScratchFolder folder;
  rt::RecordingSoundManager* _sound = nullptr;
};

TEST_F(ExporterSupportSoundClips, RegistersClipsFromTheSoundsFolder) {
  Catalogue catalogue{};
  catalogue.registerClip("Common_ItemSelect");
  catalogue.registerClip("Room3_MoveJar");
  EXPECT_EQ(catalogue.registeredIds(), (Ids{"Common_ItemSelect", "Room3_MoveJar"}));
  ASSERT_EQ(_sound->registered.size(), 2u);
  EXPECT_EQ(_sound->registered[1].first, "Room3_MoveJar");
  // The id becomes the file name: "Room3_MoveJar" leads to Data/Sounds/Room3_MoveJar.wav under the
  // install folder.
  EXPECT_EQ(_sound->registered[1].second, folder / "install/Data/Sounds/Room3_MoveJar.wav");
  EXPECT_TRUE(_sound->isRegistered("Common_ItemSelect"));
}

TEST_F(ExporterSupportSoundClips, ABrokenExpressionIsLoggedAndSkipped) {
  // The bracket is never closed, so the first pattern is not a valid expression. It is dropped
  // without stopping the definitions after it, and a message with the very same text is answered
  // by "Room1.$.show", whose "$" takes "(broken".
  const Catalogue catalogue{{"Room1.(broken.show", {"X"}}, {"Room1.$.show", {"Y"}}};
  EXPECT_TRUE(rt::Log::contains("Room1.(broken.show"));
  EXPECT_EQ(*catalogue.match("Room1.(broken.show"), Ids{"Y"});
}
