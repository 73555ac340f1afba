// The simulated advert network: the order of its events for each scripted outcome, events never
// inside the call that caused them, and the settings file.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Debug.h"
#include "platform/AdsNetwork.h"
#include "tests/support/TempFolder.h"

namespace {
const std::string kUnit = "1234567890abcdef";

// Each test starts from an initialised network that holds one loaded video and an empty log. The
// handlers turn events into short words in the order they fire, so a test compares sequences
// instead of counting callbacks.
class AdsNetworkTest : public testing::Test {
 protected:
  void SetUp() override {
    // SetUp also runs in the middle of a test, so the network is reset and its handlers added
    // afresh; otherwise one event could be logged more than once.
    AdsNetwork::Reset();
    ads = &AdsNetwork::Current();
    // At 0.1 s a frame the video lasts ten frames, well inside the 40 that PumpAll runs by
    // default.
    ads->videoSeconds = 1;
    ads->onSdkInitialized.Add([this] { log.push_back("initialized"); });
    ads->onRewardedAdLoaded.Add([this](std::string) { log.push_back("loaded"); });
    ads->onRewardedAdLoadFailed.Add([this](std::string, int code) { log.push_back("load failed " + std::to_string(code)); });
    ads->onRewardedAdFailedToDisplay.Add([this](std::string, int code) { log.push_back("display failed " + std::to_string(code)); });
    ads->onRewardedAdDisplayed.Add([this](std::string) { log.push_back("displayed"); });
    ads->onRewardedAdClicked.Add([this](std::string) { log.push_back("clicked"); });
    ads->onRewardedAdHidden.Add([this](std::string) { log.push_back("hidden"); });
    ads->onRewardedAdReceivedReward.Add([this](std::string, std::string, int) { log.push_back("reward"); });
    LogCapture quiet;
    ads->SetSdkKey("k");
    ads->Initialize();
    // Initialising has to finish before the load, which would otherwise fail with kNotInitialized.
    Pump();
    ads->LoadRewardedAd(kUnit);
    Pump();
    // Drops "initialized" and "loaded", so the tests see just the events they cause.
    log.clear();
  }
  void TearDown() override { AdsNetwork::Reset(); }
  // One frame of a tenth of a second; returns what fired in it.
  std::vector<std::string> Pump() {
    // The log keeps the whole history; only the part added by this call is returned.
    size_t before = log.size();
    ads->Pump(0.1f);
    return {log.begin() + static_cast<long>(before), log.end()};
  }
  std::vector<std::string> PumpAll(int frames = 40) {
    size_t before = log.size();
    for (int i = 0; i < frames; ++i) ads->Pump(0.1f);
    return {log.begin() + static_cast<long>(before), log.end()};
  }
  AdsNetwork* ads = nullptr;
  std::vector<std::string> log;
  using Log = std::vector<std::string>;
};

TEST_F(AdsNetworkTest, EachScriptedOutcomeGivesItsEventsInOrderOnLaterFrames) {
  struct Case {
    const char* script;  // applied after the load, before the show ("" for none)
    Log firstFrame;      // the frame after ShowRewardedAd
    Log rest;            // the frames after that, in order
    bool readyAfter;     // a video is loaded again once the dust settles, without a new load
  } cases[] = {
      {"", {"displayed"}, {"reward", "hidden"}, false},           // watched to the end (10 frames)
      {"reward", {"displayed"}, {"reward", "hidden"}, false},
      {"close", {"displayed"}, {"hidden"}, false},
      {"fail-show", {"display failed -4205"}, {}, false},
      {"not-ready", {"display failed -23"}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // Gives each row a fresh network, so one row's script and spent video can't affect the next.
    SetUp();
    // Checked before the script is applied, because "not-ready" takes the loaded video away.
    ASSERT_TRUE(ads->IsRewardedAdReady(kUnit));
    if (*c.script) ads->Script(*ParseAdOutcome(c.script));
    ads->ShowRewardedAd(kUnit);
    EXPECT_TRUE(log.empty());  // never inside the call
    EXPECT_EQ(Pump(), c.firstFrame);
    EXPECT_EQ(PumpAll(), c.rest);
    EXPECT_FALSE(ads->video().showing);
    EXPECT_EQ(ads->IsRewardedAdReady(kUnit), c.readyAfter);
  }
}

TEST_F(AdsNetworkTest, LoadsFollowTheScriptAndFailuresClearAfterOneUse) {
  ads->Script(AdOutcome::NotReady);
  EXPECT_FALSE(ads->IsRewardedAdReady(kUnit));  // the loaded video is gone
  ads->LoadRewardedAd(kUnit);
  EXPECT_EQ(PumpAll(5), Log{});  // held
  // Releases the load held above: "loaded" arrives with the next frame, without a second
  // LoadRewardedAd.
  ads->Script(AdOutcome::Ready);
  EXPECT_EQ(Pump(), Log{"loaded"});
  ads->ShowRewardedAd(kUnit);
  ads->Script(AdOutcome::Close);
  // Pumps the shown video through first, so that its events don't land in the frame checked for
  // the load failure.
  PumpAll(3);

  ads->Script(AdOutcome::FailLoad);
  ads->LoadRewardedAd(kUnit);
  EXPECT_EQ(Pump(), Log{"load failed 204"});
  // No new script is set here: the failure served one load, and this one succeeds.
  ads->LoadRewardedAd(kUnit);
  EXPECT_EQ(Pump(), Log{"loaded"});
}

TEST_F(AdsNetworkTest, TheCountdownVideoIsWatchedOrClosedByThePlayer) {
  ads->autoClose = false;
  ads->ShowRewardedAd(kUnit);
  EXPECT_EQ(Pump(), Log{"displayed"});
  PumpAll(5);
  // The first frame only displays the video; the next five take 0.5 s off its one second. The
  // tolerance absorbs the rounding of repeated 0.1f steps.
  EXPECT_NEAR(ads->video().remainingSeconds, 0.5f, 1e-4f);
  ads->ClickVideo();
  EXPECT_EQ(Pump(), Log{"clicked"});
  EXPECT_EQ(PumpAll(10), Log{"reward"});
  EXPECT_TRUE(ads->video().showing);  // waits for the player
  EXPECT_TRUE(ads->video().watched);
  ads->CloseVideo();
  EXPECT_EQ(Pump(), Log{"hidden"});
  EXPECT_FALSE(ads->video().closed);  // it was watched, not cut short

  ads->LoadRewardedAd(kUnit);
  Pump();
  ads->ShowRewardedAd(kUnit);
  // One frame to display and two of playing leave the video unfinished, so closing it earns no
  // reward.
  PumpAll(3);
  ads->CloseVideo();
  EXPECT_EQ(Pump(), Log{"hidden"});
  EXPECT_TRUE(ads->video().closed);
  // The log spans both videos, and only the first was watched to the end.
  EXPECT_EQ(std::count(log.begin(), log.end(), "reward"), 1);
}

TEST_F(AdsNetworkTest, LoadingBeforeInitialisingFailsAndSettingsFallBackToPlaceholders) {
  // Discards the network the fixture initialised, so this load meets one that never was.
  AdsNetwork::Reset();
  AdsNetwork& fresh = AdsNetwork::Current();
  std::vector<int> codes;
  fresh.onRewardedAdLoadFailed.Add([&](std::string, int code) { codes.push_back(code); });
  fresh.LoadRewardedAd(kUnit);
  fresh.Pump(0.1f);
  EXPECT_EQ(codes, std::vector<int>{AdsNetwork::kNotInitialized});

  TempFolder folder;
  EXPECT_EQ(AdsSettings::Load(folder.path() / "absent.json").sdkKey, AdsSettings::kPlaceholderKey);
  std::ofstream(folder.path() / "ads.json") << R"({"sdkKey": "abc", "rewardedAdUnitId": "feedfacefeedface"})";
  AdsSettings s = AdsSettings::Load(folder.path() / "ads.json");
  EXPECT_EQ(s.sdkKey, "abc");
  EXPECT_EQ(s.rewardedAdUnitId, "feedfacefeedface");
  std::ofstream(folder.path() / "broken.json") << "{";
  // Opened after the absent file was read, so the single error counted belongs to the broken one.
  LogCapture capture;
  EXPECT_EQ(AdsSettings::Load(folder.path() / "broken.json").rewardedAdUnitId, AdsSettings::kPlaceholderAdUnit);
  EXPECT_EQ(capture.Lines(LogLevel::Error).size(), 1u);
}
}  // namespace
