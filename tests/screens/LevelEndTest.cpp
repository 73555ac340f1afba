// The level end stepped frame by frame, its stop when another level begins to load, the rate-us
// offer and dialog, and the flying key.

#include "engine/input/Button.h"
#include "screens/GameWindowAnimation.h"
#include "tests/screens/GameScreenFixture.h"
#include "tests/support/ProfileLock.h"

using namespace screens_test;

namespace {
// The frame (counted from the win) at which each step of the level end was first seen.
struct Timeline {
  int flash = -1, panel = -1, advanced = -1, nextButton = -1, rateUs = -1;
};

class LevelEndTest : public GameScreenTest {
 protected:
  void Win() { controller->currentLevel->finalTrigger->SetComplete(); }
  Timeline Watch(int frames, const std::function<void(int)>& atFrame = {}) {
    Timeline t;
    const int start = controller->_levelIndex;
    for (int f = 1; f <= frames; ++f) {
      Frames();
      if (atFrame) atFrame(f);
      auto seen = [f](int& at, bool now) {
        if (at < 0 && now) at = f;
      };
      seen(t.flash, Shown(screen->preCompleteWidget));
      seen(t.panel, Shown(screen->completeWidget.get()));
      seen(t.advanced, controller->_levelIndex == start + 1);
      seen(t.nextButton, Shown(screen->buttonNextLevel.get()));
      seen(t.rateUs, Shown(screen->rateUsWidget.get()));
    }
    return t;
  }
};
}  // namespace

TEST_F(LevelEndTest, TheSequenceStepsAtItsDelaysAndTheNextLevelButtonLoadsTheNextPosition) {
  StartGame();
  Win();
  Timeline t = Watch(260);
  // 1 s to the flash, 1 s more to the panel (the position moves with it), then 1 s + 0.5 s.
  EXPECT_NEAR(t.flash, 60, 1);
  EXPECT_NEAR(t.panel, 120, 1);
  EXPECT_EQ(t.advanced, t.panel);
  EXPECT_NEAR(t.nextButton, 210, 1);
  EXPECT_EQ(t.rateUs, -1) << "one completed level: no offer";
  EXPECT_EQ(Profile().lastLoadedLevel.GetValue(), 2);

  screen->OnButtonNextLevelClicked();
  EXPECT_EQ(controller->_levelIndex, 2);
  EXPECT_FALSE(Shown(screen->completeWidget.get()));
  EXPECT_FALSE(Shown(screen->preCompleteWidget));
}

TEST_F(LevelEndTest, ALevelThatBeginsToLoadStopsTheSequence) {
  StartGame();
  Win();
  // Half a second in, the player picks level 4 from the list.
  Timeline t = Watch(300, [this](int frame) {
    if (frame == 30) controller->LoadLevel(4);
  });
  EXPECT_EQ(t.flash, -1);
  EXPECT_EQ(t.panel, -1);
  EXPECT_EQ(t.nextButton, -1);
  EXPECT_EQ(controller->_levelIndex, 4);
  EXPECT_EQ(Profile().lastLoadedLevel.GetValue(), 4);
}

TEST_F(LevelEndTest, ALockedProfileFileIsLoggedAndTheLevelEndGoesOn) {
  StartGame();
  std::vector<std::string> errors;
  {
    ProfileLock lock(DbPath(), ProfileLock::Kind::Exclusive);
    LogCapture log;
    Win();
    Timeline t = Watch(260);
    EXPECT_NEAR(t.nextButton, 210, 1);
    EXPECT_EQ(t.advanced, t.panel);
    errors = log.Lines(LogLevel::Error);
  }
  // One line a failed save: the completed count and the record of the win, then the position.
  const std::string locked = " failed: SQLite step fail! error: database is locked";
  EXPECT_EQ(errors, (std::vector<std::string>{"Profile save of User record 1" + locked,
                                              "Profile save of UserCompleteLevel record 1" + locked,
                                              "Profile save of User record 1" + locked}));
  EXPECT_EQ(UserDBManager::userCompleteLevel->Count(), 1);

  // Unlocked, the next save of the player record writes what the failed ones held.
  screen->OnButtonNextLevelClicked();
  EXPECT_EQ(storage_test::Stored(DbPath(), "User", 1, "levelCompleteCount"), "1");
  EXPECT_EQ(storage_test::Stored(DbPath(), "User", 1, "lastLoadedLevel"), "2");
}

TEST_F(LevelEndTest, TheFifthCompletedLevelOffersTheRateUsDialogAndTheNextButtonWaitsForIt) {
  for (int level : {2, 3, 4, 5}) UserDBManager::userCompleteLevel->SetCompleteLevel(level, 10, "");
  StartGame();
  Win();
  Timeline t = Watch(400);
  EXPECT_EQ(t.rateUs, t.panel);
  EXPECT_EQ(t.nextButton, -1) << "the dialog is still open";
  EXPECT_EQ(Profile().showRateUsDateTime, DateTime::Now().Date());

  rateUs->OnExitClick();
  t = Watch(100);
  EXPECT_NEAR(t.nextButton, 90, 1);
}

TEST(RateUsOffer, EveryFifthLevelUntilRatedOnceADayForANewProfile) {
  const DateTime today(2026, 12, 26, 15, 0, 0);
  const DateTime never = DateTime::MinValue();
  const DateTime sameDay(2026, 12, 26), yesterday(2026, 12, 25), lastWeek(2026, 12, 19);
  const DateTime lastYear(2025, 12, 26);  // the same day of the year
  struct Case {
    int completed;
    bool rated;
    DateTime lastOffer, created;
    bool offered;
  } cases[] = {
      {5, false, never, lastWeek, true},      // the first offer needs nothing else
      {10, false, never, lastWeek, true},
      {4, false, never, sameDay, false},      {6, false, never, sameDay, false},
      {0, false, never, sameDay, false},      {5, true, never, sameDay, false},
      {10, false, sameDay, sameDay, false},   // offered today already
      {10, false, yesterday, sameDay, true},  // another day, a profile made today
      {10, false, yesterday, yesterday, true},
      {10, false, lastWeek, lastWeek, false},  // an older profile gets no second offer
      {10, false, yesterday, lastYear, true},  // by day of the year a profile a year old is new again
  };
  for (const auto& c : cases)
    EXPECT_EQ(GameWindow::IsRateUsOfferDue(c.completed, c.rated, c.lastOffer, c.created, today), c.offered)
        << c.completed << " rated " << c.rated << " last " << c.lastOffer.DayOfYear() << " created "
        << c.created.DayOfYear();
}

namespace {
class RateUsTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    Transform* t = rateUs->transform();
    for (int k = 0; k < 5; ++k) rateUs->stars.push_back(Object("Filled", t));
    rateUs->buttonRate = Object("Rate", t);
    rateButton = rateUs->buttonRate->AddComponent<Button>();
    for (int level : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) UserDBManager::userCompleteLevel->SetCompleteLevel(level, 5, "");
    StartGame();
    AppEvents();
  }
  std::vector<bool> Stars() const {
    std::vector<bool> out;
    for (auto& s : rateUs->stars) out.push_back(s->activeSelf());
    return out;
  }
  Button* rateButton = nullptr;
};
}  // namespace

TEST_F(RateUsTest, OpeningClearsTheChoiceAndAStarFillsTheStarsUpToIt) {
  rateUs->OnStarClick(4);
  Profile().isShowRateDialog = true;
  screen->ShowRateUsWidget();
  EXPECT_EQ(rateUs->currentRate, -1);
  EXPECT_EQ(Stars(), (std::vector<bool>{false, false, false, false, false}));
  EXPECT_FALSE(rateButton->interactable);
  EXPECT_FALSE(Profile().isShowRateDialog);
  rateUs->OnStarClick(3);
  EXPECT_EQ(Stars(), (std::vector<bool>{true, true, true, true, false}));
  EXPECT_TRUE(rateButton->interactable);
}

TEST_F(RateUsTest, AnswersAreReportedAndOnlyFiveStarsLeadToTheStore) {
  EXPECT_EQ(RateUsWidget::StoreAddress(), "market://details?id=com.quirk.game");
  struct Case {
    int star;  // -1: the close button
    int reported;
    bool rated, store;
  } cases[] = {{-1, 0, false, false}, {3, 4, true, false}, {4, 5, true, true}};
  for (const auto& c : cases) {
    Profile().isRateGame = false;
    screen->ShowRateUsWidget();
    LogCapture log;
    if (c.star < 0) {
      rateUs->OnExitClick();
    } else {
      rateUs->OnStarClick(c.star);
      rateUs->OnRateUsClick();
    }
    EXPECT_FALSE(Shown(screen->rateUsWidget.get()));
    EXPECT_EQ(Profile().isRateGame, c.rated);
    auto& sdk = dynamic_cast<RecordingAppAnalyticsSdk&>(Platform::AppAnalytics());
    EXPECT_EQ(nlohmann::json::parse(sdk.out.lines.back()),
              nlohmann::json::parse(R"({"event":"rate_us","params":{"show_reason":"after_10_levels","rate_result":)" +
                                    std::to_string(c.reported) + "}}"));
    // The store link goes to the URL opener a frame later; a desktop opens the store's web page.
    auto& urls = dynamic_cast<RecordingUrlOpener&>(Platform::Urls());
    EXPECT_TRUE(urls.launches.empty());
    Frames();
    if (c.store) {
      ASSERT_EQ(urls.launches.size(), 1u);
      EXPECT_EQ(urls.launches[0].back(), "https://play.google.com/store/apps/details?id=com.quirk.game");
    } else {
      EXPECT_TRUE(urls.launches.empty()) << c.star;
    }
    EXPECT_FALSE(log.Contains("Open URL refused"));
  }
}

TEST_F(GameScreenTest, TheFlyingKeyLandsAfterFlyTimeAndCallsBackWithTheCount) {
  auto* animation = Make<GameWindowAnimation>("KeyAnimation", screen->transform());
  animation->flyKey = Make<CanvasGroup>("FlyKey", animation->transform());
  animation->flyKeyTarget = Object("Target", animation->transform())->transform();
  animation->flyKeyTarget->SetPosition({3, 4, 0});
  animation->flyKeyMoveToTarget = AnimationCurve::Linear(0, 0, 1, 1);
  animation->flyKeyScale = AnimationCurve::Constant(0, 1, 1);
  animation->flyKeyAlpha = AnimationCurve::Linear(0, 1, 1, 0);
  Frames();  // started: the icon's start point is recorded
  int landed = -1, count = 0;
  animation->LaunchFlyKey(3, [&](int n) { count = n; });
  for (int f = 1; f <= 90 && landed < 0; ++f) {
    Frames();
    if (count) landed = f;
  }
  EXPECT_EQ(count, 3);
  EXPECT_NEAR(landed, 61, 1);
  Vector3 at = animation->flyKey->transform()->position();
  EXPECT_NEAR(at.x, 3, 0.1);
  EXPECT_NEAR(at.y, 4, 0.1);
  EXPECT_NEAR(animation->flyKey->alpha, 0, 0.05);
}
