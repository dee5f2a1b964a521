#include "newCapability/PopupTable.h"

#include "escapes/Game.h"
#include "newCapability/BoxScree.h"
#include "newCapability/ExchangeScreen.h"
#include "newCapability/FreeTipScreen.h"
#include "newCapability/GameAdviceScreen.h"
#include "screens/ScreenTable.h"

namespace qg {

namespace {
// Every room's step pictures, as the answer box puts them in its slot one after another.
IDocumentPtr everyStepPicture(const IPackagePtr& package) {
  auto box = std::make_shared<BoxScree>(package);
  const auto& lists = Game::answerAry();
  for (size_t room = 0; room < lists.size(); ++room)
    for (size_t step = 0; step < lists[room].size(); ++step)
      box->setBoxText(lists[room][step], BoxScree::pictureId(int(room) + 1, int(step) + 1));
  return box;
}
}  // namespace

void PopupTable::addDocuments(DocumentCatalog& catalog) {
  catalog.add<BoxScree, ExchangeScreen, FreeTipScreen, GameAdviceScreen>(ScreenTable::PACKAGE_FILE);
  catalog.addDocument(ScreenTable::PACKAGE_FILE, everyStepPicture);
  catalog.addLabels(ScreenTable::PACKAGE_FILE, placeholderLabels());
}

// The notices' words are drawn into their pictures.
std::map<std::string, std::string> PopupTable::placeholderLabels() {
  std::map<std::string, std::string> labels = {
      {"BoxScree_Raiders_01", ""},
      {"Raiders_left", ">"},  // the previous-page button shows it mirrored
      {"ExchangeScreen__Exchange1", ""},
      {"_Exchange5", "Send"},
      {"_Exchange2", ""},
      {"_Exchange3", "Wrong code"},
      {"_Exchange4", "Coins:"},
      {"_ShadeBackground", ""},
      {"_Game_font1", "No step left to reveal here"},
      {"_Game_font2", "Nothing revealed yet: press Help"},
      {"gameAdvice", "You have no tip coins left"},
      {"gameCode", "A voucher code gives you more"},
  };
  const auto& lists = Game::answerAry();
  for (size_t room = 0; room < lists.size(); ++room)
    for (size_t step = 0; step < lists[room].size(); ++step)
      labels[BoxScree::pictureId(int(room) + 1, int(step) + 1)] =
          (room + 1 == lists.size() ? std::string("Secret room") : "Room " + std::to_string(room + 1)) +
          ", step " + std::to_string(step + 1);
  return labels;
}

}  // namespace qg
