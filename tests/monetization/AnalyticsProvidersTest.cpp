/*
 * Runs a table of analytics reports through one started service and compares the exact lines that
 * each of three providers wrote. The provider logs keep growing during the test, so each row takes
 * the line counts before its report and looks only at what was added after them. The service's own
 * log line is captured separately for each row.
 */
#include <functional>

#include "tests/monetization/AnalyticsTestSupport.h"

using Analytics::AnalyticsService;
using Strings = std::vector<std::string>;

namespace {
// Follows the level start, skip, finish and error-skip events in the app-analytics log; the
// tutorial, advert and rating events go out without it.
const std::string kFlush = R"({"call":"sendEventsBuffer"})";

// An empty list is an expectation too: that provider must have written nothing for the report.
struct Case {
  const char* name;
  std::function<void()> report;
  std::string log;  // the service's own line, if any
  Strings attribution, appAnalytics, general;  // what each provider's SDK wrote for it
};

// Needs `from` to be no larger than the number of lines, which holds while the logs are only
// appended to. The cast matches the signed offset that iterators take.
Strings After(const Strings& lines, size_t from) { return Strings(lines.begin() + static_cast<long>(from), lines.end()); }
}  // namespace

TEST_F(AnalyticsTest, EveryReportWritesItsGoldenLines) {
  // The step number is padded to two digits but never cut: 3 gives 03_intro and 123 gives
  // 123_outro. VideoAdsWatch takes the placement first while VideoAdsStared takes the ad type
  // first; all are strings, so a swap would still compile and only these lines would show it. The
  // connection is false because no level load has started a probe here.
  const std::vector<Case> cases = {
      {"LevelStart", [] { AnalyticsService::LevelStart("normal", "level_12", 3, "replay_game"); },
       "LevelStart level_12", {},
       {R"({"event":"level_start","params":{"diff_level":"normal","level_name":"level_12","level_number":3,)"
        R"("start_type":"replay_game"}})",
        kFlush},
       {}},
      {"LevelSkip", [] { AnalyticsService::LevelSkip("normal", "level_12"); }, "LevelSkip level_12", {},
       {R"({"event":"level_skip","params":{"diff_level":"normal","level_name":"level_12"}})", kFlush}, {}},
      {"LevelFinish", [] { AnalyticsService::LevelFinish("normal", 0, 7, "lose", 2, "level_12", 3, "repeat_game", 1); },
       "LevelFinish level_12", {},
       {R"({"event":"level_finish","params":{"diff_level":"normal","progress":0,"time":7,"result":"lose",)"
        R"("mistakes":2,"level_name":"level_12","level_number":3,"start_type":"repeat_game","hint":1}})",
        kFlush},
       {}},
      {"LevelErrorSkipFinish", [] { AnalyticsService::LevelErrorSkipFinish("level_12", "accelerometer_not_found"); },
       "LevelErrorSkip level_12", {},
       {R"({"event":"level_error_skip","params":{"level_name":"level_12","reason":"accelerometer_not_found"}})",
        kFlush},
       {}},
      {"TutorialStep", [] { AnalyticsService::TutorialStep("intro", 3); }, "", {},
       {R"({"event":"tutorial","params":{"step":"03_intro"}})"}, {}},
      {"TutorialStep past two digits", [] { AnalyticsService::TutorialStep("outro", 123); }, "", {},
       {R"({"event":"tutorial","params":{"step":"123_outro"}})"}, {}},
      {"TutorialFinish", [] { AnalyticsService::TutorialFinish(); }, "", {},
       {R"({"event":"tutorial","params":{"step":"finish"}})"}, {}},
      {"VideoAdsWatch", [] { AnalyticsService::VideoAdsWatch("add_key_hint", "rewarded", "applovin", "watched"); },
       "", {},
       {R"({"event":"video_ads_watch","params":{"placement":"add_key_hint","ad_type":"rewarded",)"
        R"("network":"applovin","result":"watched","connection":false}})"},
       {}},
      {"VideoAdsStared", [] { AnalyticsService::VideoAdsStared("rewarded", "skip_level", "not_available"); }, "", {},
       {R"({"event":"video_ads_started","params":{"placement":"skip_level","ad_type":"rewarded",)"
        R"("result":"not_available"}})"},
       {}},
      {"RateUs", [] { AnalyticsService::RateUs("after_10_levels", 0); }, "", {},
       {R"({"event":"rate_us","params":{"show_reason":"after_10_levels","rate_result":0}})"}, {}},
      {"LevelCompleteCount", [] { AnalyticsService::LevelCompleteCount(20); }, "",
       {R"({"event":"20_levels_completed","values":{}})"}, {}, {R"({"event":"levels_completed_20"})"}},
  };
  // Must come before the first counts: reports without a live service are dropped, and whatever
  // the providers write while starting has to fall outside the first row.
  StartService();
  for (const auto& c : cases) {
    const size_t a = Lines("AppsFlyerProvider").size(), y = Lines("YandexMetricaProvider").size(),
                 g = Lines("FireBaseProvider").size();
    // Created anew for each row, so lines logged by earlier reports are not compared again.
    LogCapture log;
    c.report();
    EXPECT_EQ(After(Lines("AppsFlyerProvider"), a), c.attribution) << c.name;
    EXPECT_EQ(After(Lines("YandexMetricaProvider"), y), c.appAnalytics) << c.name;
    EXPECT_EQ(After(Lines("FireBaseProvider"), g), c.general) << c.name;
    EXPECT_EQ(log.Lines(), c.log.empty() ? Strings{} : Strings{c.log}) << c.name;
  }
}
