/*
 * Builds a named event with its parameters for each report and passes it to the app-analytics SDK
 * through one helper, whose last argument says whether the SDK's buffer is sent at once.
 * Separately, Initialize starts a routine that waits for the player profile and then sets the user
 * profile id; the reports do not wait for it.
 */
#include "monetization/YandexMetricaProvider.h"

#include "foundation/Format.h"
#include "platform/Platform.h"

namespace Analytics {
namespace {
// The flush follows the report, so that the new event is already with the SDK when its buffer is
// sent.
void Report(const std::string& name, const AnalyticsParameters& parameters, bool flush) {
  AppAnalyticsSdk& sdk = Platform::AppAnalytics();
  sdk.ReportEvent(name, parameters);
  if (flush) sdk.SendEventsBuffer();
}
}  // namespace

void YandexMetricaProvider::Initialize() { StartRoutine(WaitForActivation()); }

// The test for an empty function comes first, because calling one throws. It also lets
// isProfileReady be set after this routine has started: the next frame's check picks it up. While
// it stays unset, the routine keeps polling.
Routine YandexMetricaProvider::WaitForActivation() {
  while (!isProfileReady || !isProfileReady()) co_await NextFrame{};
  Platform::AppAnalytics().SetUserProfileId(Platform::Device().DeviceUniqueIdentifier());
}

void YandexMetricaProvider::LevelStart(const std::string& diff, const std::string& levelName, int levelNumber,
                                       const std::string& startType) {
  Report("level_start",
         {{"diff_level", diff}, {"level_name", levelName}, {"level_number", levelNumber}, {"start_type", startType}},
         true);
}

void YandexMetricaProvider::LevelSkip(const std::string& diff, const std::string& levelName) {
  Report("level_skip", {{"diff_level", diff}, {"level_name", levelName}}, true);
}

void YandexMetricaProvider::LevelFinish(const std::string& diff, int progress, int time, const std::string& result,
                                        int mistakes, const std::string& levelName, int levelNumber,
                                        const std::string& startType, int hint) {
  Report("level_finish",
         {{"diff_level", diff},
          {"progress", progress},
          {"time", time},
          {"result", result},
          {"mistakes", mistakes},
          {"level_name", levelName},
          {"level_number", levelNumber},
          {"start_type", startType},
          {"hint", hint}},
         true);
}

void YandexMetricaProvider::LevelErrorSkipFinish(const std::string& levelName, const std::string& reason) {
  Report("level_error_skip", {{"level_name", levelName}, {"reason", reason}}, true);
}

void YandexMetricaProvider::TutorialStep(const std::string& stepName, int stepIndex) {
  // The index is padded to two digits, so step 3 named "drag" is sent as "03_drag" and the values
  // sort in step order up to 99.
  Report("tutorial", {{"step", Format("{0:00}_{1}", stepIndex, stepName)}}, false);
}

// Wrapped in std::string because a bare literal is a character pointer, which also converts to
// bool.
void YandexMetricaProvider::TutorialFinish() { Report("tutorial", {{"step", std::string("finish")}}, false); }

void YandexMetricaProvider::VideoAdsWatch(const std::string& source, const std::string& adType,
                                          const std::string& network, const std::string& result, bool connection) {
  // The source goes out under the key "placement", as in the started event, so the two can be
  // matched by placement.
  Report("video_ads_watch",
         {{"placement", source}, {"ad_type", adType}, {"network", network}, {"result", result},
          {"connection", connection}},
         false);
}

void YandexMetricaProvider::RateUs(const std::string& showReason, int rateResult) {
  Report("rate_us", {{"show_reason", showReason}, {"rate_result", rateResult}}, false);
}

void YandexMetricaProvider::VideoAdsStared(const std::string& adType, const std::string& placement,
                                           const std::string& result, bool connection) {
  // The connection is not sent with this event.
  Report("video_ads_started", {{"placement", placement}, {"ad_type", adType}, {"result", result}}, false);
}

}  // namespace Analytics
