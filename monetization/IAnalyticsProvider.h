#pragma once
// One analytics service as the game sees it. The analytics service calls every operation on each
// provider in turn, with the arguments its callers gave; a provider sends what its SDK takes and
// ignores the rest, so every operation does nothing unless the provider overrides it.
// Providers report nothing back. Main thread only.

#include <string>

namespace Analytics {

class IAnalyticsProvider {
 public:
  virtual ~IAnalyticsProvider() = default;

  virtual void Initialize() {}
  virtual void LevelStart(const std::string& diff, const std::string& levelName, int levelNumber,
                          const std::string& startType) {}
  virtual void LevelSkip(const std::string& diff, const std::string& levelName) {}
  /// `time` in whole seconds; `progress` 0 or 1; `hint` the hints opened in the level.
  virtual void LevelFinish(const std::string& diff, int progress, int time, const std::string& result, int mistakes,
                           const std::string& levelName, int levelNumber, const std::string& startType, int hint) {}
  virtual void LevelErrorSkipFinish(const std::string& levelName, const std::string& reason) {}
  virtual void TutorialStep(const std::string& stepName, int stepIndex) {}
  virtual void TutorialFinish() {}
  /// `connection`: whether the latest connectivity probe got an answer.
  virtual void VideoAdsWatch(const std::string& source, const std::string& adType, const std::string& network,
                             const std::string& result, bool connection) {}
  virtual void LevelCompleteCount(int count) {}
  virtual void RateUs(const std::string& showReason, int rateResult) {}
  virtual void VideoAdsStared(const std::string& adType, const std::string& placement, const std::string& result,
                              bool connection) {}
};

}  // namespace Analytics
