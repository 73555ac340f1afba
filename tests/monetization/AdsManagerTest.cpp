// The advert manager over the simulated network: callbacks per request, analytics of each step,
// the music while a video plays, and reloading after failures.

#include "engine/audio/AudioSource.h"
#include "game/GameLoader.h"
#include "tests/screens/GameScreenFixture.h"

using namespace screens_test;
using Strings = std::vector<std::string>;

namespace {
class AdsManagerTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    music = MakeMusic();
    StartGame();
    AppEvents();
  }
  std::function<void()> Count(int& calls) {
    return [&calls] { ++calls; };
  }
  AudioSource* music = nullptr;
};
}  // namespace

TEST_F(AdsManagerTest, EachRequestReplacesTheCallbackAndTheRewardCallsTheLatest) {
  EXPECT_EQ(AdsManager::Instance, ads);
  ASSERT_TRUE(ads->IsRewardVideoReady());
  int first = 0, second = 0;
  Ad(AdOutcome::NotReady);
  EXPECT_FALSE(ads->ShowVideo(true, "add_key_hint", Count(first)));  // no menu window here: nothing more
  EXPECT_TRUE(ads->_rewardCallback) << "stored even when nothing is shown";
  Ad(AdOutcome::Ready);
  Frames(2);
  Ad(AdOutcome::Reward);
  EXPECT_TRUE(ads->ShowVideo(true, "skip_level", Count(second)));
  Frames(4);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(AppEvents(), (Strings{"video_ads_started:add_key_hint:not_available", "video_ads_started:skip_level:start",
                                  "video_ads_watch:skip_level:watched", "video_ads_watch:skip_level:canceled"}));

  // A request without a callback (a level's own advert) leaves none for its reward.
  Frames(2);
  Ad(AdOutcome::Reward);
  EXPECT_TRUE(ads->ShowVideo(true, "level_7", nullptr));
  Frames(4);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(ads->ShowVideo(false, "ignored", Count(first)));  // not rewarded: nothing shown
  EXPECT_EQ(ads->_source, "level_7");
}

TEST_F(AdsManagerTest, TheMusicIsOffWhileAVideoStartsAndBackOnEveryEndIncludingADisplayFailure) {
  struct Case {
    AdOutcome outcome;
    bool isMusic;
    bool musicAfter;
  } cases[] = {{AdOutcome::Reward, true, true}, {AdOutcome::Close, true, true}, {AdOutcome::FailShow, true, true},
               {AdOutcome::Reward, false, false}, {AdOutcome::FailShow, false, false}};
  for (const auto& c : cases) {
    Profile().isMusic = c.isMusic;
    music->SetEnabled(c.isMusic);
    Frames(3);
    ASSERT_TRUE(ads->IsRewardVideoReady());
    Ad(c.outcome);
    ASSERT_TRUE(ads->ShowVideo(true, "add_key_after_level", nullptr));
    EXPECT_FALSE(music->enabled());
    Frames(4);
    EXPECT_EQ(music->enabled(), c.musicAfter) << static_cast<int>(c.outcome) << " music " << c.isMusic;
    EXPECT_TRUE(ads->IsRewardVideoReady()) << "the next video is loaded at once";
  }
}

TEST_F(AdsManagerTest, AFailedLoadIsRetriedThreeSecondsLater) {
  Ad(AdOutcome::Reward);
  ASSERT_TRUE(ads->ShowVideo(true, "add_key_hint", nullptr));
  Ad(AdOutcome::FailLoad);  // the reload after the video fails
  Frames(6);
  EXPECT_FALSE(ads->IsRewardVideoReady());
  Frames(170);
  EXPECT_FALSE(ads->IsRewardVideoReady());
  Frames(20);
  EXPECT_TRUE(ads->IsRewardVideoReady());
}
