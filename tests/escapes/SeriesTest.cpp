/*
 * Checks Series, which steps through a list of sprites and keeps the selected one shown. A small
 * room supplies three gems, and its messages are gathered in `heard`, so the tests can tell a
 * hide, a show and the series' own announcement apart and compare their order. Further tests cover
 * the ends of the list with and without repeat, an empty selection, and the room actions that wrap
 * the steps with a callback.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/AssertionError.h"
#include "escapes/PuzzleFixture.h"
#include "escapes/Series.h"

using namespace qg;

namespace {

// gem2 is the one gem shown at the start and gem3 the one marked correct. `other` lies outside the
// collection and serves as a sprite the series does not know.
class SeriesDoc : public Document {
 public:
  explicit SeriesDoc(IPackagePtr p = nullptr) : Document("SeriesDoc", std::move(p)) {}
  SpritePtr gem1 = picture("gem1").hidden();
  SpritePtr gem2 = picture("gem2");
  SpritePtr gem3 = picture("gem3").hidden().correct();
  SpritePtr other = picture("other").hidden();
  Sprites gemCollection = collection("gemCollection");
};

class SeriesTest : public PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    room = build<SeriesDoc>(nullptr);
    // The list shares its sprites with the document, so hiding a gem through `gems` hides it in
    // the room.
    gems = room->doc->gemCollection;
    listen(*room);
  }
  // Without `selected` the series looks for a shown element itself, so the result depends on what
  // is visible at the time of the call.
  SeriesPtr make(bool repeat = true, const SpritePtr& selected = nullptr) {
    return std::make_shared<Series>("Gems", gems, selected, repeat);
  }
  void hideAll() {
    // Hiding this way leaves no hide messages in `heard`, which lets the tests compare the list
    // without clearing it first.
    for (const auto& g : gems) g->changeEnabledState(false, false);
  }
  RoomOf<SeriesDoc> room;
  Sprites gems;
};

TEST_F(SeriesTest, StartsAtTheGivenElementOrTheFirstShownOne) {
  EXPECT_EQ(make()->index(), 1);
  EXPECT_EQ(make(true, gems[2])->index(), 2);
  // An explicit element that is not in the list gives -1; the shown gem2 is not taken in its
  // place.
  EXPECT_EQ(make(true, room->doc->other)->index(), -1);
  hideAll();
  auto none = make();
  EXPECT_EQ(none->index(), -1);
  EXPECT_EQ(none->selected(), nullptr);
  EXPECT_FALSE(none->correct());
}

TEST_F(SeriesTest, StepsHideTheOldElementShowTheNewOneAndThenAnnounceTheStep) {
  auto series = make();
  series->next(*room);
  EXPECT_EQ(heard, (std::vector<std::string>{"SeriesDoc.gem2.hide", "SeriesDoc.gem3.show", "Gems.next"}));
  EXPECT_TRUE(series->correct());
  heard.clear();
  series->next(*room);  // wraps to the first
  EXPECT_EQ(series->index(), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"SeriesDoc.gem3.hide", "SeriesDoc.gem1.show", "Gems.next"}));
  heard.clear();
  series->previous(*room);  // and back to the last
  EXPECT_EQ(series->index(), 2);
  EXPECT_EQ(heard.back(), "Gems.previous");
  // Exactly one gem may be shown after the steps, so a step that forgot its hide would be caught
  // here.
  EXPECT_EQ(shownPlaces(gems), std::vector<int>{2});
}

TEST_F(SeriesTest, WithoutRepeatAnEndShowsAgainWithoutAStepMessage) {
  auto series = make(false);
  series->setIndex(*room, 2);
  heard.clear();
  series->next(*room);
  EXPECT_EQ(series->index(), 2);
  // At the end the step still runs its hide and show, on the same gem, and just the "Gems.next" is
  // left out.
  EXPECT_EQ(heard, (std::vector<std::string>{"SeriesDoc.gem3.hide", "SeriesDoc.gem3.show"}));
  series->setIndex(*room, 0);
  heard.clear();
  series->previous(*room);
  EXPECT_EQ(series->index(), 0);
  EXPECT_EQ(count("Gems.previous"), 0);
}

TEST_F(SeriesTest, WithNothingSelectedBothStepsSelectTheFirstElement) {
  hideAll();
  auto forward = make();
  forward->next(*room);
  EXPECT_EQ(forward->index(), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"SeriesDoc.gem1.show", "Gems.next"}));
  hideAll();
  heard.clear();
  auto back = make();
  back->previous(*room);
  // Backwards from -1 also leads to index 0, not to the last gem, and nothing is hidden first
  // because nothing was selected.
  EXPECT_EQ(back->index(), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"SeriesDoc.gem1.show", "Gems.previous"}));
}

TEST_F(SeriesTest, SetAnnouncesEverySelectionIndexAndSwapAreSilent) {
  auto series = make();
  series->setSelected(*room, gems[1]);  // no change: hide and show again, then ".set"
  EXPECT_EQ(heard, (std::vector<std::string>{"SeriesDoc.gem2.hide", "SeriesDoc.gem2.show", "Gems.set"}));
  heard.clear();
  series->setSelected(*room, room->doc->other);  // not a member: nothing selected, no ".set"
  EXPECT_EQ(series->index(), -1);
  // The old gem is hidden before the unknown sprite is turned down, so afterwards no gem is shown.
  EXPECT_EQ(heard, std::vector<std::string>{"SeriesDoc.gem2.hide"});

  auto a = make(true, gems[0]);
  auto b = make(true, gems[2]);
  heard.clear();
  // Both series run over the same three gems and trade indexes: a goes from 0 to 2, b from 2 to 0.
  // The series' own messages are counted alone, so hides and shows may occur.
  a->swap(*room, *b);
  EXPECT_EQ(a->index(), 2);
  EXPECT_EQ(b->index(), 0);
  EXPECT_EQ(count("Gems.set") + count("Gems.next") + count("Gems.previous"), 0);
  // The list has three elements, so 3 is the first index past the end.
  EXPECT_THROW(a->setIndex(*room, 3), AssertionError);
}

TEST_F(SeriesTest, SeriesCorrectNeedsEverySeriesOnItsCorrectElement) {
  // An empty list of series counts as correct.
  EXPECT_TRUE(Series::seriesCorrect({}));
  EXPECT_TRUE(Series::seriesCorrect({make(true, gems[2]), make(true, gems[2])}));
  EXPECT_FALSE(Series::seriesCorrect({make(true, gems[2]), make(true, gems[1])}));
}

TEST_F(SeriesTest, SeriesActionsRunTheirCallbackOnEveryRunThatLeavesTheSeriesCorrect) {
  auto series = make(false);
  int correct = 0;
  // Building the action runs nothing; the step happens when the returned action is called. Below,
  // the trailing `()` does that in the same line.
  auto next = room->actionSeriesNext(series, [&] { ++correct; });
  next();  // gem3: correct
  next();  // stays on gem3: still correct
  EXPECT_EQ(correct, 2);
  // Steps from gem3 back to gem2, which is not correct, so the callback is skipped and the count
  // stays 2.
  room->actionSeriesPrevious(series, [&] { ++correct; })();
  EXPECT_EQ(correct, 2);
  room->actionSeriesSet(series, gems[2], [&] { ++correct; })();
  EXPECT_EQ(correct, 3);
  EXPECT_EQ(heard.back(), "Gems.set");
}

}  // namespace
