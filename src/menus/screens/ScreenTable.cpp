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

void ScreenTable::addDocuments(DocumentCatalog& catalog) {
  catalog.add<CoverScreen, LevelSelectScreen, LevelButtonView, OptionsScreen, LoadSaveScreen, FinishScreen,
              MoreGamesScreen, BonusScreen, WalkthroughsScreen, WalkthroughVideoScreen, DiamondDoorScreen,
              DiamondTeaseScreen, GiftDiamondsScreen>(PACKAGE_FILE);
  catalog.setLabels(PACKAGE_FILE, placeholderLabels());
}

// The menu art has its words drawn in; the placeholders say what each picture is for.
std::map<std::string, std::string> ScreenTable::placeholderLabels() {
  std::map<std::string, std::string> labels = {
      {"BonusScreen_background", ""},
      {"_UniversalBackground", ""},
      {"_FinishScreenBG", ""},
      {"_FinishScreenTJ", "The End"},
      {"_StartGame", "Play"},
      {"_SetUpAnd", "Options"},
      {"_BagDollar", "Coins"},
      {"_ComplaintsAnd", "Bonus"},
      {"_LeftButton", ">"},  // the left arrow shows it mirrored
      {"_Back", "Back"},
      {"_HomePage", "Main menu"},
      {"LevelSelectScreen_levelButtonPosition1", ""},
      {"LevelSelectScreen_levelButtonPosition3", ""},
      {"_Level_key", "Locked"},
      {"_Level_ok", "Done"},
      {"_Sound_background", "Sound"},
      {"_Music_background", "Music"},
      {"_Animation_background", "Animation"},
      {"_OptionsOpen", "On"},
      {"_OptionsClose", "Off"},
      {"_Feedback", "Feedback"},
      {"Reset_bg", ""},
      {"Reset_button", "Start again"},
      {"Reset_button2", "Continue"},
      {"_CommonButtonBackground", ""},
      {"BonusScreen_secretButton_background", ""},
      {"LevelSelectScreen_rightButton_icon", ">"},
      {"LevelSelectScreen_leftButton_icon", "<"},
      {"WalkthroughVideoScreen_background", ""},
      {"WalkthroughVideoScreen_closeButton_background", ""},
      {"WalkthroughVideoScreen_closeButton_icon", "X"},
      {"DiamondDoorScreen_background", "The secret room's door"},
      {"DiamondDoorScreen_openDoor", "Open door"},
      {"DiamondTeaseScreen_close", ""},
      {"_ShadeBackground", ""},
  };
  for (int n = 1; n <= 15; ++n)
    labels["LevelButtonView_icons_level" + std::to_string(n)] = "Room " + std::to_string(n);
  labels["LevelButtonView_icons_level16"] = "Secret room";
  for (int n = 1; n <= 15; ++n) labels["DiamondDoorScreen_diamond" + std::to_string(n)] = std::to_string(n);
  return labels;
}

}  // namespace qg
