/*
 * Checks how three sound catalogues turn gameplay messages into clip ids, and that building them
 * registers their clips. The first test runs a table of messages through one catalogue; the second
 * builds all three and reads what reached the recording sound manager that the fixture installs
 * afresh for each test. Both ask through one helper, which makes a missing answer comparable by
 * value.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sounds/SoundsCommon.h"
#include "sounds/SoundsMenu.h"
#include "sounds/SoundsMusic.h"
#include "support/EngineTest.h"

using namespace qg;

namespace {
using Ids = std::optional<std::vector<std::string>>;
Ids answer(const ExporterSupportSound& catalogue, const std::string& message) {
  // A null pointer means no entry fits; it becomes nullopt, which stays distinct from an empty
  // list, and a found list is copied so that contents are compared, not addresses.
  const auto* ids = catalogue.match(message);
  return ids ? Ids(*ids) : std::nullopt;
}
}  // namespace

class CommonCataloguesTest : public EngineTest {};

TEST_F(CommonCataloguesTest, CommonSoundsFitTheMessagesOfEveryRoom) {
  SoundsCommon common;
  const std::vector<std::string> select = {"Common_ItemSelect"};
  const std::vector<std::string> diamond = {"Common_DiamondPickup"};
  // Near misses mark the limits: diamond1 and diamond2 fit but diamond3 does not, and
  // room.exit.roomFinished fits only with a small r.
  const std::vector<std::pair<std::string, Ids>> cases = {
      {"Inventory.deselect.key", select},
      {"Inventory.select.candle", select},
      {"Inventory.swap.key.candle", select},
      {"Inventory.add.candle", std::vector<std::string>{"Common_PickUpItem", "Common_PickUpItem2"}},
      {"Room5Door.diamond.hide", diamond},
      {"Room2Main.ruby.hide", diamond},
      {"Room1Chest.diamond1.hide", diamond},
      {"Room1Chest.diamond2.hide", diamond},
      {"Room1Chest.diamond3.hide", std::nullopt},
      {"Room1Chest.diamond.show", std::nullopt},
      {"room.exit.roomFinished", std::vector<std::string>{"Common_LevelComplete"}},
      {"Room.exit.roomFinished", std::nullopt},
      {"room.exit.secretDoor", std::nullopt},
      {"Inventory.remove.key", std::nullopt},
      {"SceneStack.push.Room1Well", std::nullopt},
      {"Room1Main.well.used.emptyHanded", std::nullopt},
      {"actor.show", std::nullopt},
      {"Inventory.add", std::nullopt},
  };
  for (const auto& [message, expected] : cases) EXPECT_EQ(answer(common, message), expected) << message;
}

TEST_F(CommonCataloguesTest, EachCatalogueRegistersItsClipsByIdWhenBuilt) {
  // Building order matters: the common catalogue comes first, so its first clip is entry 0 below.
  SoundsCommon common;
  SoundsMenu menu;
  SoundsMusic music;
  EXPECT_EQ(common.registeredIds(),
            (std::vector<std::string>{"Common_ItemSelect", "Common_DiamondPickup", "Common_PickUpItem",
                                      "Common_PickUpItem2", "Common_LevelComplete"}));
  EXPECT_EQ(menu.registeredIds(), (std::vector<std::string>{"Menu_VaultOpen", "Menu_ButtonClick"}));
  EXPECT_EQ(music.registeredIds(), (std::vector<std::string>{"Music_Background"}));
  // Five common, two menu and one music clip make 8; the assert also stops the test before an
  // empty list is indexed.
  ASSERT_EQ(sounds().registered.size(), 8u);
  EXPECT_EQ(sounds().registered[0].first, "Common_ItemSelect");
  EXPECT_NE(sounds().registered[0].second.find("Common_ItemSelect.wav"), std::string::npos);
  EXPECT_TRUE(sounds().isRegistered("Music_Background"));

  EXPECT_EQ(answer(menu, "Button.Click"), (std::vector<std::string>{"Menu_ButtonClick"}));
  EXPECT_EQ(answer(menu, "VaultOpen"), (std::vector<std::string>{"Menu_VaultOpen"}));
  EXPECT_EQ(answer(music, "Music.Background"), (std::vector<std::string>{"Music_Background"}));
  // The menu catalogue answers this same message above, so a catalogue leaves another's messages
  // alone.
  EXPECT_EQ(answer(music, "Button.Click"), std::nullopt);
}
