/*
 * Checks the life of the analytics service: starting its providers, passing reports on to them,
 * subscribing to the controller's level loads and probing the connection. Results are read back
 * from the lines each provider's SDK writes and from the captured log. Each level load starts a
 * probe whose result arrives later and sets the shared isInternet flag, which the advert watch
 * events then carry, so those tests wait for the flag before they report.
 */
#include <functional>

#include "app/Registration.h"
#include "engine/data/SceneLoader.h"
#include "monetization/AppsFlyerProvider.h"
#include "monetization/FireBaseProvider.h"
#include "tests/monetization/AnalyticsTestSupport.h"
#include "tests/support/LoopbackServer.h"

using namespace std::chrono_literals;
using Analytics::AnalyticsService;
using Strings = std::vector<std::string>;

namespace {
// Written by the general provider when it starts, so it heads that provider's expected lines in
// the tests below.
const std::string kLogin = R"({"event":"login"})";

// Throws on every event, as a broken SDK might.
class ThrowingAttributionSdk : public AttributionSdk {
 public:
  // The message is looked for in the error log later, to show that the exception's own text is
  // kept.
  void SendEvent(const std::string&, const AttributionValues&) override { throw std::runtime_error("offline"); }
};
}  // namespace

// The service may start before the controller exists, so it has to look for it frame by frame and
// stop once it has subscribed.
TEST_F(AnalyticsTest, StartsItsProvidersInOrderAndFollowsTheControllerOnceItExists) {
  auto* service = StartService();
  EXPECT_EQ(AnalyticsService::instance, service);
  // The order matters to the test with the throwing SDK: attribution comes first, so its failure
  // could hold up the other two.
  auto providers = service->Providers();
  ASSERT_EQ(providers.size(), 3u);
  EXPECT_NE(dynamic_cast<Analytics::AppsFlyerProvider*>(providers[0]), nullptr);
  EXPECT_NE(dynamic_cast<Analytics::YandexMetricaProvider*>(providers[1]), nullptr);
  EXPECT_NE(dynamic_cast<Analytics::FireBaseProvider*>(providers[2]), nullptr);
  EXPECT_EQ(Lines("FireBaseProvider"), Strings{kLogin});

  Step(3);  // no controller yet: the service keeps waiting
  auto* controller = CreateController();
  Step(3);
  EXPECT_EQ(controller->onLevelLoaded.Count(), 1u);  // subscribed once, not once a frame
  EXPECT_EQ(Lines("FireBaseProvider"), Strings{kLogin});  // initialised once
}

// Covers both ways to have no service: none started yet, and one that was destroyed.
TEST_F(AnalyticsTest, ReportsWithoutALiveServiceAreDropped) {
  LogCapture log;
  AnalyticsService::LevelStart("normal", "level_1", 1, "new_game");
  AnalyticsService::LevelCompleteCount(5);  // the profile may count before the game scene exists
  AnalyticsService::VideoAdsWatch("skip_level", "rewarded", "applovin", "watched");
  // Not even the folder may appear, since no provider has been started to write into it.
  EXPECT_FALSE(std::filesystem::exists(dataFolder() / "analytics"));
  EXPECT_TRUE(log.Lines().empty());

  auto* service = StartService();
  Object::Destroy(service->gameObject());
  // Gives the destruction a frame to take effect before the instance is checked.
  Step();
  EXPECT_FALSE(AnalyticsService::instance);
  // 10 is a milestone that would be sent by a live service, so the empty attribution log shows a
  // dropped report and not a filtered one.
  AnalyticsService::LevelCompleteCount(10);
  EXPECT_TRUE(Lines("AppsFlyerProvider").empty());
  EXPECT_EQ(Lines("FireBaseProvider"), Strings{kLogin});
}

TEST_F(AnalyticsTest, OnlyTheCompletedCountMilestonesReachTheProviders) {
  StartService();
  // Takes the neighbours of the milestones as well as 15, 25, 40 and 50, so neither a rule of
  // every fifth level nor one of every tenth would pass; only 5, 10, 20 and 30 get through.
  for (int count : {0, 1, 4, 5, 6, 9, 10, 11, 15, 20, 25, 30, 31, 40, 50}) AnalyticsService::LevelCompleteCount(count);
  EXPECT_EQ(Lines("AppsFlyerProvider"), (Strings{R"({"event":"5_levels_completed","values":{}})",
                                                 R"({"event":"10_levels_completed","values":{}})",
                                                 R"({"event":"20_levels_completed","values":{}})",
                                                 R"({"event":"30_levels_completed","values":{}})"}));
  // The app-analytics provider in the middle sends nothing for them and holds up nobody.
  EXPECT_TRUE(Lines("YandexMetricaProvider").empty());
  // The same milestone has a different name here: levels_completed_5, against 5_levels_completed
  // for attribution.
  EXPECT_EQ(Lines("FireBaseProvider"),
            (Strings{kLogin, R"({"event":"levels_completed_5"})", R"({"event":"levels_completed_10"})",
                     R"({"event":"levels_completed_20"})", R"({"event":"levels_completed_30"})"}));
}

TEST_F(AnalyticsTest, AProviderThatThrowsDoesNotStopTheOnesAfterIt) {
  StartService();
  // Swapped in after the service has started, so this works only because the provider uses the
  // platform's current SDK when it sends.
  Platform::SetAttribution(std::make_unique<ThrowingAttributionSdk>());
  LogCapture log;
  // Has to be a milestone, or the attribution provider would send nothing and the SDK would not
  // throw.
  AnalyticsService::LevelCompleteCount(10);
  EXPECT_EQ(Lines("FireBaseProvider"), (Strings{kLogin, R"({"event":"levels_completed_10"})"}));
  ASSERT_EQ(log.Lines(LogLevel::Error).size(), 1u);
  EXPECT_NE(log.Lines(LogLevel::Error)[0].find("offline"), std::string::npos) << log.Lines(LogLevel::Error)[0];
}

// The milestone is reported between start and finish, yet leaves no gap or extra line in the
// app-analytics log, where each level event is followed directly by its flush.
TEST_F(AnalyticsTest, AWonLevelLeavesItsEventsInEachFileInOrder) {
  StartService();
  AnalyticsService::LevelStart("normal", "level_4", 5, "new_game");
  AnalyticsService::LevelCompleteCount(5);
  AnalyticsService::LevelFinish("normal", 1, 12, "win", 0, "level_4", 5, "new_game", 0);
  EXPECT_EQ(Lines("AppsFlyerProvider"), Strings{R"({"event":"5_levels_completed","values":{}})"});
  EXPECT_EQ(Lines("YandexMetricaProvider"),
            (Strings{R"({"event":"level_start","params":{"diff_level":"normal","level_name":"level_4",)"
                     R"("level_number":5,"start_type":"new_game"}})",
                     R"({"call":"sendEventsBuffer"})",
                     R"({"event":"level_finish","params":{"diff_level":"normal","progress":1,"time":12,)"
                     R"("result":"win","mistakes":0,"level_name":"level_4","level_number":5,)"
                     R"("start_type":"new_game","hint":0}})",
                     R"({"call":"sendEventsBuffer"})"}));
  EXPECT_EQ(Lines("FireBaseProvider"), (Strings{kLogin, R"({"event":"levels_completed_5"})"}));
}

TEST_F(AnalyticsTest, EachLevelLoadProbesTheShippedAddressWithoutLeavingTheMachine) {
  // Headless runs keep the offline probe: it records the address and answers as told.
  auto* probe = dynamic_cast<RecordingProbe*>(&Platform::Probe());
  ASSERT_NE(probe, nullptr);
  StartService();
  auto* controller = CreateController();
  // Two loads give two requests for the same address: a repeated probe is not skipped.
  controller->onLevelLoaded.Invoke();
  controller->onLevelLoaded.Invoke();
  EXPECT_EQ(probe->urls, (Strings{"http://example.com/", "http://example.com/"}));
  probe->answer = {true, 200, ""};
  controller->onLevelLoaded.Invoke();
  // The result need not be there when Invoke returns, so the test runs on until the flag changes.
  ASSERT_TRUE(RunUntil([] { return AnalyticsService::isInternet; }));
}

TEST_F(AnalyticsTest, AdvertEventsCarryTheLatestProbeResult) {
  // The timeout only has to outlast a loaded machine's loopback answer: the silent server never answers, so
  // its probe ends by the timeout, well after the live one started behind it.
  Platform::SetProbe(std::make_unique<HttpProbe>(1500ms));
  // Must be longer than the probe's 1.5 seconds, because the silent server's result comes only
  // when that time is up.
  constexpr auto kLimit = 10s;
  // A 204 reply without a body is enough to count as a connection.
  LoopbackServer live("HTTP/1.1 204 No Content\r\n\r\n");
  LoopbackServer silent("", /*silent=*/true);
  int closedPort = 0;
  // Bound but not listening, the port refuses connections, which gives a failed probe without
  // waiting for the timeout.
  int closed = BoundLoopbackSocket(closedPort, /*listening=*/false);  // held, so nobody else takes it
  PointProbeAt(live.Url("/check"));
  StartService();
  auto* controller = CreateController();

  // Before the first probe has finished.
  AnalyticsService::VideoAdsWatch("skip_level", "rewarded", "applovin", "watched");
  controller->onLevelLoaded.Invoke();
  ASSERT_TRUE(RunUntil([] { return AnalyticsService::isInternet; }, kLimit));
  // Searching backwards from position 0 can match only at the start, so this tests the prefix of
  // the request.
  EXPECT_EQ(live.request().rfind("GET /check HTTP/1.1\r\n", 0), 0u) << live.request();
  AnalyticsService::VideoAdsWatch("skip_level", "rewarded", "applovin", "clicked");
  AnalyticsService::VideoAdsStared("rewarded", "add_key_hint", "start");  // never sends the connection

  // The flag is true from the live server at this point, so the wait below shows that a failed
  // probe clears it again.
  PointProbeAt("http://127.0.0.1:" + std::to_string(closedPort) + "/check");
  controller->onLevelLoaded.Invoke();
  ASSERT_TRUE(RunUntil([] { return !AnalyticsService::isInternet; }, kLimit));
  AnalyticsService::VideoAdsWatch("skip_level", "rewarded", "applovin", "canceled");

  // The three watch events read false, true, false: each takes the flag as it was when reported,
  // and later probes do not alter lines already written.
  EXPECT_EQ(Lines("YandexMetricaProvider"),
            (Strings{R"({"event":"video_ads_watch","params":{"placement":"skip_level","ad_type":"rewarded",)"
                     R"("network":"applovin","result":"watched","connection":false}})",
                     R"({"event":"video_ads_watch","params":{"placement":"skip_level","ad_type":"rewarded",)"
                     R"("network":"applovin","result":"clicked","connection":true}})",
                     R"({"event":"video_ads_started","params":{"placement":"add_key_hint","ad_type":"rewarded",)"
                     R"("result":"start"}})",
                     R"({"event":"video_ads_watch","params":{"placement":"skip_level","ad_type":"rewarded",)"
                     R"("network":"applovin","result":"canceled","connection":false}})"}));

  // Overlapping probes: the slow one started first but finishes last, so it decides.
  PointProbeAt(silent.Url());
  // The address is changed right after this call, so the pending probe must keep the one it began
  // with, and the second load must not cancel it.
  controller->onLevelLoaded.Invoke();
  PointProbeAt(live.Url());
  controller->onLevelLoaded.Invoke();
  // The closed port left the flag false, so only the live server's answer can satisfy this wait.
  // The silent probe then times out and turns it false again, although a newer probe had
  // succeeded.
  ASSERT_TRUE(RunUntil([] { return AnalyticsService::isInternet; }, kLimit));
  ASSERT_TRUE(RunUntil([] { return !AnalyticsService::isInternet; }, kLimit));
  close(closed);
}

TEST_F(AnalyticsTest, TheDeviceIdBecomesTheProfileIdOnceTheProfileIsReadyAndIsNeverWritten) {
  bool profileReady = false;
  // Reads the local by reference, so setting it to true further down is what makes the profile
  // ready.
  Analytics::YandexMetricaProvider::isProfileReady = [&] { return profileReady; };
  // The id is read from the recording SDK's memory, since its log notes only that the call was
  // made.
  auto* sdk = dynamic_cast<RecordingAppAnalyticsSdk*>(&Platform::AppAnalytics());
  ASSERT_NE(sdk, nullptr);
  LogCapture log;
  StartService();
  // Reports do not wait for the profile: this line comes before setUserProfileId in the log.
  AnalyticsService::RateUs("after_5_levels", 4);  // goes out without a profile id
  Step(3);
  EXPECT_TRUE(sdk->userProfileId().empty());
  profileReady = true;
  Step(3);
  const std::string id = Platform::Device().DeviceUniqueIdentifier();
  EXPECT_EQ(sdk->userProfileId(), id);
  // A single setUserProfileId line after three more frames shows that the id is set once, not once
  // a frame.
  EXPECT_EQ(Lines("YandexMetricaProvider"),
            (Strings{R"({"event":"rate_us","params":{"show_reason":"after_5_levels","rate_result":4}})",
                     R"({"call":"setUserProfileId"})"}));
  // Searches every provider's file, not just this one's, for the raw id; the captured log is
  // searched after them.
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder() / "analytics")) {
    std::ifstream in(entry.path());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find(id), std::string::npos) << entry.path();
  }
  for (const auto& line : log.Lines()) EXPECT_EQ(line.find(id), std::string::npos) << line;
}

TEST_F(AnalyticsTest, TheGameSceneHoldsTheService) {
  // Registration and the scene loader come before LoadScene, so that the scene's components can be
  // created when it is built.
  RegisterAllComponents();
  InstallSceneLoading(world);
  world.LoadScene(1);
  Step(1);  // the scene is built
  // Without a profile the window manager sends the game back to scene 0 at the end of the next
  // frame; the service has started by then.
  world.BeginFrame(kDt);
  // Runs only the start pass instead of a full Step, so the checks happen before that end of frame
  // is reached.
  world.RunStartPass();
  ASSERT_TRUE(AnalyticsService::instance);
  EXPECT_EQ(AnalyticsService::instance->gameObject()->name, "Analytics");
  EXPECT_EQ(AnalyticsService::instance->Providers().size(), 3u);
}
