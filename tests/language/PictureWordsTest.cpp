// The words a picture carries read in the active language and switch with it.
#include <gtest/gtest.h>

#include <string>

#include "language/Language.h"
#include "language/PictureWords.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "support/RuntimeTest.h"

using qg::Language;
using qg::PictureWords;

namespace {

class PictureWordsTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Language::resetShared();
    Language::shared().addLanguage("English", "mRoom: Room\nmStep: step");
    // Russian lacks mStep, so one picture covers both a line that is found and one that is
    // missing.
    Language::shared().addLanguage("Russian", "mRoom: Комната");
    Language::shared().setActiveLanguage("English");
  }
  void TearDown() override {
    Language::resetShared();
    RuntimeTest::TearDown();
  }
  // Null comes back both when no child has that name and when the child is no text field, so one
  // ASSERT_TRUE covers either case. The pointer owns nothing and holds only while the picture
  // keeps the child.
  static const rt::TextField* part(const rt::DisplayObject& picture, const std::string& language) {
    return dynamic_cast<const rt::TextField*>(picture.getChildByName("wordsLanguage" + language).get());
  }
};

TEST_F(PictureWordsTest, EachLanguageHasItsWordsAndOnlyTheActiveOnesShow) {
  auto picture = std::make_shared<rt::Sprite>();
  const auto words = PictureWords::Words::line("mRoom").plus(" 3, ").andLine("mStep").plus(" 2");
  PictureWords::attach(picture, words, 0, 0, 200, 80);
  ASSERT_TRUE(part(*picture, "English"));
  ASSERT_TRUE(part(*picture, "Russian"));
  EXPECT_EQ(part(*picture, "English")->text(), "Room 3, step 2");
  EXPECT_EQ(part(*picture, "Russian")->text(), "Комната 3, mStep 2") << "a line it lacks reads as its key";
  EXPECT_TRUE(part(*picture, "English")->visible());
  EXPECT_FALSE(part(*picture, "Russian")->visible());

  // No second attach follows: the fields already on the picture must flip when the active language
  // changes.
  Language::shared().setActiveLanguage("Russian");
  EXPECT_FALSE(part(*picture, "English")->visible());
  EXPECT_TRUE(part(*picture, "Russian")->visible());
  EXPECT_FALSE(part(*picture, "English")->mouseEnabled()) << "words take no clicks";
}

TEST_F(PictureWordsTest, WordsStayInTheirBandAndInsideThePicture) {
  auto picture = std::make_shared<rt::Sprite>();
  const std::string longWords(60, 'W');
  Language::shared().addLanguage("English", "mLong: " + longWords);
  PictureWords::attach(picture, PictureWords::Words::line("mLong").band(40, 18), -10, -5, 80, 80);
  const auto* field = part(*picture, "English");
  ASSERT_TRUE(field);
  ASSERT_EQ(field->text(), longWords);
  // The band counts from the picture's top edge: -5 + 40 = 35 down to 35 + 18 = 53, with one unit
  // of slack at either end. Across, the picture runs from -10 to -10 + 80 = 70, and sixty wide
  // letters must fit between.
  const auto bounds = field->getBounds(picture.get());
  EXPECT_GE(bounds.x, -10);
  EXPECT_LE(bounds.x + bounds.width, 70);
  EXPECT_GE(bounds.y, 35 - 1);
  EXPECT_LE(bounds.y + bounds.height, 53 + 1);
}

TEST_F(PictureWordsTest, TheTableFindsWordsByAssetId) {
  // The table is reached through static calls and outlives a test, so it is emptied here and again
  // at the end; otherwise entries could leak into other tests.
  PictureWords::clear();
  PictureWords::add({{"_StartGame", PictureWords::Words::line("mPlay")}});
  ASSERT_TRUE(PictureWords::find("_StartGame"));
  EXPECT_EQ(PictureWords::find("_StartGame")->pieces.front().first, "mPlay");
  EXPECT_FALSE(PictureWords::find("_Back"));
  PictureWords::clear();
}

}  // namespace
