// The daily reward: when it is due, what one collection pays and saves, the video doubling, the
// tiles' looks, and a collection that is paid once however the buttons are pressed.

#include "engine/core/Clock.h"
#include "engine/input/Button.h"
#include "screens/DailyRewardWidget.h"
#include "screens/GameWindowAnimation.h"
#include "tests/screens/GameScreenFixture.h"

using namespace screens_test;

namespace {
// Subtracting UnixEpochTicks counts from the Unix epoch, and the division turns ten ticks into one
// unit of the fixed clock. Noon keeps the time well away from either edge of the date.
void SetDate(int year, int month, int day) {
  Clock::SetFixed((DateTime(year, month, day, 12).Ticks() - DateTime::UnixEpochTicks) / 10);
}

class DailyRewardTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    SetDate(2027, 3, 3);
    StartGame();
    // Three different amounts, so the number of keys paid tells which day was used: index 0 pays
    // 1, index 1 pays 2 and index 2 pays 3.
    GameSettings::Instance()->dailyRewards = {1, 2, 3};

    // Made hidden, since Open() reads the active flag and each test must open the popup itself.
    daily = Make<DailyRewardWidget>("DailyReward", screen->transform(), false);
    Transform* t = daily->transform();
    for (int k = 0; k < 3; ++k) {
      DailyButton* tile = Make<DailyButton>("Day", t);
      tile->active = Object("Active", tile->transform());
      tile->passive = Object("Passive", tile->transform());
      tile->locked = Object("Locked", tile->transform());
      tile->button = tile->gameObject()->AddComponent<Button>();
      daily->dailyButtons.emplace_back(tile);
    }
    daily->buttonGetReward = Make<Button>("Collect", t);
    daily->buttonWatchAd = Make<Button>("WatchAd", t);
    daily->buttonClose = Make<Button>("Close", t);
    GameWindowAnimation* fly = Make<GameWindowAnimation>("KeyAnimation", screen->transform());
    fly->flyKey = Make<CanvasGroup>("FlyKey", fly->transform());
    fly->flyKeyTarget = screen->keyCountText->transform();
    daily->hintAnimation = fly;
    daily->OnWidgetClose.Add([this] { ++closes; });
    Frames(1);
  }
  void TearDown() override {
    // The fixed clock is not part of the test's world, so without this it would stay set for tests
    // that run later.
    Clock::UseSystem();
    GameScreenTest::TearDown();
  }
  // The popup stays shut until a level has been won, so nearly every test here calls this first.
  void Win(int levels) {
    for (int n = 1; n <= levels; ++n) UserDBManager::userCompleteLevel->SetCompleteLevel(n, 10, "");
  }
  void SetDayIndex(int index) {
    Profile().dailyRewardIndex.SetValue(index);
    Profile().Save();
  }
  int DayIndex() { return Profile().dailyRewardIndex.GetValue(); }
  bool Open() const { return daily->gameObject()->activeSelf(); }
  /// Opens in collect mode if due, collects, and lets the key land. The keys it paid (-1: not open).
  int CollectOn(int year, int month, int day) {
    SetDate(year, month, day);
    daily->Show(false);
    // -1 keeps "did not open" apart from an opening that paid 0 keys.
    if (!Open()) return -1;
    const int before = Keys();
    daily->OnGetReward(true);
    // Long enough for the flight to finish, so the next call to this helper starts from a settled
    // popup.
    Frames(70);
    return Keys() - before;
  }

  // Not owned here: the popup hangs under the screen, which the base TearDown destroys.
  DailyRewardWidget* daily = nullptr;
  int closes = 0;
};
}  // namespace

TEST_F(DailyRewardTest, IsDueOnAnyOtherLocalDateThanTheLastCollection) {
  // Each row rules out a shortcut. 23:59 on the same date is not due however many hours have
  // passed, the next month rules out comparing the day number alone, and the next year rules out
  // comparing only day and month.
  struct Case {
    DateTime last, today;
    bool due;
  } cases[] = {
      {DateTime::MinValue(), DateTime(2027, 3, 3), true},
      {DateTime(2027, 3, 3), DateTime(2027, 3, 3, 23, 59, 0), false},
      {DateTime(2027, 3, 3), DateTime(2027, 3, 4), true},
      {DateTime(2027, 3, 3), DateTime(2027, 4, 3), true},  // the same day of the next month
      {DateTime(2027, 3, 3), DateTime(2028, 3, 3), true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DailyRewardWidget::IsDue(c.last, c.today), c.due) << c.last.Month() << "/" << c.today.Month();
}

TEST_F(DailyRewardTest, PaysEachDayOnceAdvancingWithoutResetAndWrapping) {
  Win(1);
  EXPECT_EQ(CollectOn(2027, 3, 3), 1);
  EXPECT_EQ(DayIndex(), 1);
  EXPECT_EQ(CollectOn(2027, 3, 3), -1) << "collected today: not opened again";
  EXPECT_EQ(CollectOn(2027, 3, 4), 2) << "the next day";
  // The index moves per collection and not per date: after two collections it is 2, so the 6th
  // pays 3 keys although the 5th was missed. It then wraps, (2 + 1) % 3 = 0.
  EXPECT_EQ(CollectOn(2027, 3, 6), 3) << "a skipped day does not send the player back";
  EXPECT_EQ(DayIndex(), 0) << "wrapped after the last day";
  EXPECT_EQ(CollectOn(2027, 4, 6), 1) << "the same day of the next month is another day";
  // The expected value has no time of day, although the clock stood at noon when the reward was
  // collected.
  EXPECT_EQ(Profile().lastDailyShowTime, DateTime(2027, 4, 6));
}

TEST_F(DailyRewardTest, AFreshProfileWithoutAWonLevelGetsNoPopup) {
  EXPECT_EQ(CollectOn(2027, 3, 3), -1);
  EXPECT_EQ(DayIndex(), 0);
}

TEST_F(DailyRewardTest, TheVideoDoublesTheDaysReward) {
  Win(1);
  SetDayIndex(2);
  daily->Show(false);
  const int before = Keys();
  // Scripted before the tap, because the outcome applies to the next video shown.
  Ad(AdOutcome::Reward);
  daily->OnButtonWatchAdClicked();
  Frames(80);
  // Index 2 pays 3 keys, doubled to 6, and being the last day it wraps the index to 0.
  EXPECT_EQ(Keys(), before + 6);
  EXPECT_EQ(DayIndex(), 0);
}

TEST_F(DailyRewardTest, ASecondTapOrAVideoDuringTheFlightPaysNothingMore) {
  Win(1);
  daily->disableAfterAnimation = true;
  daily->Show(false);
  const int before = Keys();
  daily->OnGetReward(true);
  // Checked before a frame has run: the buttons must go dead within the call itself, or a second
  // tap in the same frame could get through.
  EXPECT_FALSE(daily->buttonGetReward->interactable);
  EXPECT_FALSE(daily->buttonWatchAd->interactable);
  Frames(10);
  ASSERT_TRUE(Open()) << "open until the key has landed";
  // Both handlers are called directly, past the disabled buttons, so they must themselves refuse a
  // second payment. Index 0 pays 1 key, and the total below stays at that.
  daily->OnGetReward(true);
  daily->OnAdsWatched();
  Frames(70);
  EXPECT_EQ(Keys(), before + 1);
  EXPECT_EQ(DayIndex(), 1);
  EXPECT_FALSE(Open()) << "closed once the key landed";
  EXPECT_TRUE(daily->buttonGetReward->interactable) << "live again for the next opening";
}

TEST_F(DailyRewardTest, KeysAreSavedWhenGrantedSoLeavingDuringTheFlightKeepsThem) {
  Win(1);
  daily->Show(false);
  const int before = Keys();
  daily->OnGetReward(true);
  Frames(2);  // the key is still flying; the app is closed here
  // Drops the loaded data and reads the profile again, so the values checked below are those that
  // had been saved while the key was still in flight.
  UserDBManager::Reset();
  DBManager::Reset();
  LoadProfile();
  EXPECT_EQ(Keys(), before + 1);
  EXPECT_EQ(DayIndex(), 1);
}

TEST_F(DailyRewardTest, ViewModeShowsTheLastCollectedDayAndLocksTheRest) {
  Win(1);
  // The index names the next day to collect, so 2 means that tile 1 was collected last. With
  // today's date as the last collection, nothing is due.
  SetDayIndex(2);
  SetDate(2027, 3, 3);
  Profile().lastDailyShowTime = DateTime(2027, 3, 3);
  Profile().Save();
  daily->gameObject()->SetActive(true);  // the menu's toggle opens it
  daily->Show(true);
  struct Look {
    // Tile 0 is an earlier day and shows only as passive; tile 1, the last one collected, is also
    // active; tile 2 is still to come and is locked. Only the locked tile's button is
    // interactable.
    bool active, passive, locked, interactable;
  } expected[] = {{false, true, false, false}, {true, true, false, false}, {false, false, true, true}};
  for (int k = 0; k < 3; ++k) {
    DailyButton* tile = daily->dailyButtons[static_cast<size_t>(k)].get();
    EXPECT_EQ(tile->active->activeSelf(), expected[k].active) << k;
    EXPECT_EQ(tile->passive->activeSelf(), expected[k].passive) << k;
    EXPECT_EQ(tile->locked->activeSelf(), expected[k].locked) << k;
    EXPECT_EQ(tile->button->interactable, expected[k].interactable) << k;
  }
  EXPECT_TRUE(Open()) << "view mode keeps the popup open";
  EXPECT_TRUE(Shown(daily->buttonClose));
  EXPECT_FALSE(Shown(daily->buttonGetReward));
}

TEST_F(DailyRewardTest, EveryClosingRaisesTheCloseEvent) {
  Win(1);
  daily->Show(false);
  // With false the popup closes within the call, with no frames to run, and raises the first
  // event.
  daily->OnGetReward(false);
  // Activated directly because today's reward is already collected, so Show(false) would not open
  // it again. Hide then raises the second event.
  daily->gameObject()->SetActive(true);
  daily->Hide();
  EXPECT_EQ(closes, 2);
}
