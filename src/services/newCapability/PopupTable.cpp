/*
 * Registers the tip popups' documents and step pictures with the catalog and supplies the words
 * that go on them. pictureWords walks the same answer lists as everyStepPicture and builds ids
 * with the same BoxScree::pictureId, so the two must stay in step. placeholderLabels takes most of
 * its keys from pictureWords.
 */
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
  // One box serves every step: each setBoxText replaces the picture before it, so the box returned
  // holds the last.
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
  // A new BoxScree has an empty picture slot, so the step pictures need this document of their
  // own.
  catalog.addDocument(ScreenTable::PACKAGE_FILE, everyStepPicture);
  catalog.addLabels(ScreenTable::PACKAGE_FILE, placeholderLabels());
}

// The notices' words: drawn over the stand-in pictures at run time, in the player's
// language.
PictureWords::Table PopupTable::pictureWords() {
  using W = PictureWords::Words;
  // Keyed by asset id, not object name: "_Exchange3" is the picture that message2 draws.
  PictureWords::Table words = {
      {"_Exchange5", W::line("mSend")},
      {"_Exchange3", W::line("mWrongCode")},
      {"_Exchange4", W::line("mCoinsHeld")},
      {"_Game_font1", W::line("mNoStepLeft")},
      {"_Game_font2", W::line("mNothingRevealed")},
      {"gameAdvice", W::line("mNoTipCoins")},
      {"gameCode", W::line("mVoucherMore")},
  };
  const auto& lists = Game::answerAry();
  for (size_t room = 0; room < lists.size(); ++room)
    for (size_t step = 0; step < lists[room].size(); ++step) {
      // The last list is the secret room: of three lists, the third reads mSecretRoom, though its
      // ids still start "LV3_".
      auto where = room + 1 == lists.size() ? W::line("mSecretRoom")
                                            : W::line("mRoom").plus(" ").plus(std::to_string(room + 1));
      words[BoxScree::pictureId(int(room) + 1, int(step) + 1)] =
          std::move(where).plus(", ").andLine("mStep").plus(" ").plus(std::to_string(step + 1));
    }
  return words;
}

std::map<std::string, std::string> PopupTable::placeholderLabels() {
  std::map<std::string, std::string> labels = {
      {"BoxScree_Raiders_01", ""},       {"Raiders_left", ">"},  // the previous-page button shows it mirrored
      {"ExchangeScreen__Exchange1", ""}, {"_Exchange2", ""},    {"_ShadeBackground", ""},
  };
  // Gives every picture with words an entry, so one added to pictureWords needs no second edit
  // here.
  for (const auto& [id, words] : pictureWords()) labels[id] = "";
  return labels;
}

}  // namespace qg
