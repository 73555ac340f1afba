#pragma once
// Reports to the app-analytics SDK (Platform::AppAnalytics), which takes named events with typed
// values, a flush of its event buffer and a user profile id. Every event gets a fresh value map
// with the keys in a fixed order; level events are flushed at once, the others go with the SDK's
// next send. Nothing for the completed-level milestones.
//
//   event              keys, in order                                                  flushed
//   level_start        diff_level level_name level_number start_type                  yes
//   level_skip         diff_level level_name                                           yes
//   level_finish       diff_level progress time result mistakes level_name
//                      level_number start_type hint                                    yes
//   level_error_skip   level_name reason                                               yes
//   tutorial           step ("{index:00}_{name}", or "finish")                         no
//   video_ads_watch    placement ad_type network result connection                     no
//   rate_us            show_reason rate_result                                         no
//   video_ads_started  placement ad_type result                                        no
// Ints and bools go as such, the rest as strings.

#include <functional>

#include "engine/core/Core.h"
#include "monetization/IAnalyticsProvider.h"

namespace Analytics {

class YandexMetricaProvider : public Behaviour, public IAnalyticsProvider {
 public:
  /// Whether the player profile has loaded and its first-run values are applied (the user
  /// record's firstInitDone). Set by whoever connects the profile to analytics; while it is empty
  /// the profile counts as not ready.
  static inline std::function<bool()> isProfileReady;

  /// Starts WaitForActivation on this component.
  void Initialize() override;
  void LevelStart(const std::string& diff, const std::string& levelName, int levelNumber,
                  const std::string& startType) override;
  void LevelSkip(const std::string& diff, const std::string& levelName) override;
  void LevelFinish(const std::string& diff, int progress, int time, const std::string& result, int mistakes,
                   const std::string& levelName, int levelNumber, const std::string& startType, int hint) override;
  void LevelErrorSkipFinish(const std::string& levelName, const std::string& reason) override;
  void TutorialStep(const std::string& stepName, int stepIndex) override;
  void TutorialFinish() override;
  void VideoAdsWatch(const std::string& source, const std::string& adType, const std::string& network,
                     const std::string& result, bool connection) override;
  void RateUs(const std::string& showReason, int rateResult) override;
  void VideoAdsStared(const std::string& adType, const std::string& placement, const std::string& result,
                      bool connection) override;

 private:
  /// Checks the profile now and then once a frame; once it is ready, the device's unique id
  /// becomes the SDK's user profile id. Events before that go out without one.
  Routine WaitForActivation();
};

}  // namespace Analytics
