/*
 * Registers the menu screens with a catalog and supplies two tables keyed by asset id: the words
 * drawn over pictures and the labels of placeholders. The label table is built from the word
 * table, so a picture given words there gets a blank label without a second entry. Ids belong to
 * pictures, not screens: one entry for `_Back` serves each screen that draws it.
 */
#include "screens/ScreenTable.h"

#include "screens/BonusScreen.h"
#include "screens/CoverScreen.h"
#include "screens/DiamondDoorScreen.h"
#include "screens/DiamondTeaseScreen.h"
#include "screens/FinishScreen.h"
#include "screens/GiftDiamondsScreen.h"
#include "screens/LevelButtonView.h"
#include "screens/LevelSelectScreen.h"
#include "screens/LoadSaveScreen.h"
#include "screens/MoreGamesScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/WalkthroughVideoScreen.h"
#include "screens/WalkthroughsScreen.h"

namespace qg {

// A new menu screen needs its header included above and its type in this list.
void ScreenTable::addDocuments(DocumentCatalog& catalog) {
  catalog.add<CoverScreen, LevelSelectScreen, LevelButtonView, OptionsScreen, LoadSaveScreen, FinishScreen,
              MoreGamesScreen, BonusScreen, WalkthroughsScreen, WalkthroughVideoScreen, DiamondDoorScreen,
              DiamondTeaseScreen, GiftDiamondsScreen>(PACKAGE_FILE);
  // The labels go under the same package name as the screens, since they describe that package's
  // pictures.
  catalog.setLabels(PACKAGE_FILE, placeholderLabels());
}

// The menu art has its words drawn in; the stand-in pictures carry none, and the words
// are drawn over them at run time in the player's language.
PictureWords::Table ScreenTable::pictureWords() {
  using W = PictureWords::Words;
  // The two option states have one entry each, which serves the sound, music and animation toggles
  // alike.
  PictureWords::Table words = {
      {"_FinishScreenTJ", W::line("mTheEnd")},
      {"_StartGame", W::line("mPlay")},
      {"_SetUpAnd", W::line("mOptions")},
      {"_BagDollar", W::line("mCoins")},
      {"_ComplaintsAnd", W::line("mBonus")},
      {"_Back", W::line("mBack")},
      {"_HomePage", W::line("mMainMenu")},
      {"_Level_key", W::line("mLocked")},
      {"_Level_ok", W::line("mDone")},
      {"_Sound_background", W::line("mSound")},
      {"_Music_background", W::line("mMusic")},
      {"_Animation_background", W::line("mAnimation")},
      {"_OptionsOpen", W::line("mOn")},
      {"_OptionsClose", W::line("mOff")},
      {"_Feedback", W::line("mFeedback")},
      {"Reset_button", W::line("mStartAgain")},
      {"Reset_button2", W::line("mContinue")},
      {"DiamondDoorScreen_background", W::line("mSecretRoomDoor")},
      {"DiamondDoorScreen_openDoor", W::line("mOpenDoor")},
  };
  // Room 3, for example, gets `mRoom`, a space and "3" under `LevelButtonView_icons_level3`.
  for (int n = 1; n <= 15; ++n)
    words[std::string("LevelButtonView_icons_level").append(std::to_string(n))] =
        W::line("mRoom").plus(" ").plus(std::to_string(n));
  // The sixteenth icon is the secret room's, so it gets a name instead of a number and the loop
  // stops at 15.
  words["LevelButtonView_icons_level16"] = W::line("mSecretRoom");
  return words;
}

// What the placeholders show where a picture's name would not tell a player: nothing
// where words are drawn over them, a sign where the art has one.
std::map<std::string, std::string> ScreenTable::placeholderLabels() {
  // An empty label is not the same as no entry: it keeps the picture's name from being shown.
  // levelButtonPosition2 has no entry because it draws the picture of levelButtonPosition3.
  std::map<std::string, std::string> labels = {
      {"BonusScreen_background", ""},
      {"_UniversalBackground", ""},
      {"_FinishScreenBG", ""},
      {"_LeftButton", ">"},  // the left arrow shows it mirrored
      {"LevelSelectScreen_levelButtonPosition1", ""},
      {"LevelSelectScreen_levelButtonPosition3", ""},
      {"Reset_bg", ""},
      {"_CommonButtonBackground", ""},
      {"BonusScreen_secretButton_background", ""},
      {"LevelSelectScreen_rightButton_icon", ">"},
      {"LevelSelectScreen_leftButton_icon", "<"},
      {"WalkthroughVideoScreen_background", ""},
      {"WalkthroughVideoScreen_closeButton_background", ""},
      {"WalkthroughVideoScreen_closeButton_icon", "X"},
      {"DiamondTeaseScreen_close", ""},
      {"_ShadeBackground", ""},
  };
  // Labels count from 1 while diamond ids count from 0: id 0 shows "1". The tease screen borrows
  // these pictures and so shows the same numbers.
  for (int n = 1; n <= 15; ++n) labels["DiamondDoorScreen_diamond" + std::to_string(n)] = std::to_string(n);
  // Runs last so that a blank replaces a label set above for the same id; otherwise a
  // placeholder's own label would show beneath the words drawn over it.
  for (const auto& [id, words] : pictureWords()) labels[id] = "";
  return labels;
}

}  // namespace qg
