#pragma once
// The single entry for play, advert and rating events. A caller reports an event once; the
// service hands it to each provider in a fixed order (AppsFlyerProvider, YandexMetricaProvider,
// FireBaseProvider), and each provider decides what, if anything, its SDK receives. A provider
// that throws is logged and the providers after it still get the event.
//
// The reports are static so that any layer may call them at any time: they go to the live
// service's providers, and while no service is live (before the game scene's service has
// started, after it is gone, in tools and in tests of other layers) they are dropped without a
// word. Nothing is queued for later.
//
// The service also checks the connection after every level load (one HTTP GET of
// AnalyticsSettings::connectionCheckUrl through Platform::Probe) and attaches the latest result
// to the advert events. Main thread only.

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "monetization/IAnalyticsProvider.h"

namespace Analytics {

class AnalyticsService : public Behaviour {
 public:
  /// The live service (one per game scene): set as soon as its start routine begins, so before
  /// the first level loads.
  static inline Ref<AnalyticsService> instance;
  /// The result of the latest connectivity probe to finish; false until the first one does.
  /// Kept for the whole run, across scenes.
  static inline bool isInternet = false;

  /// Runs the start routine: adds and initialises the providers, then waits for the level
  /// controller and follows its level loads.
  void Start() override;

  /// Each of these first logs "LevelStart " (or "LevelSkip ", "LevelFinish ", "LevelErrorSkip ")
  /// followed by the level name. diff is "normal"; levelName "level_" + the level number;
  /// levelNumber the level's position in the play order; startType "new_game", "repeat_game" or
  /// "replay_game"; result "win", "lose", "leave", "skip", "restart" or "error"; time in whole
  /// seconds.
  static void LevelStart(const std::string& diff, const std::string& levelName, int levelNumber,
                         const std::string& startType);
  static void LevelSkip(const std::string& diff, const std::string& levelName);
  static void LevelFinish(const std::string& diff, int progress, int time, const std::string& result, int mistakes,
                          const std::string& levelName, int levelNumber, const std::string& startType, int hint);
  static void LevelErrorSkipFinish(const std::string& levelName, const std::string& reason);

  /// Called by the profile's tables right after its completed-level count grew, with the new
  /// count. Only the milestones 5, 10, 20 and 30 reach the providers; any other count is dropped.
  /// Safe at any time: without a live service (the profile may load before the game scene) the
  /// call is dropped like the other reports.
  static void LevelCompleteCount(int totalLevelComplete);

  /// Nothing in the game calls these yet.
  static void TutorialStep(const std::string& stepName, int stepIndex);
  static void TutorialFinish();

  /// Both add connection = isInternet.
  static void VideoAdsWatch(const std::string& source, const std::string& adType, const std::string& network,
                            const std::string& result);
  static void VideoAdsStared(const std::string& adType, const std::string& placement, const std::string& result);

  static void RateUs(const std::string& showReason, int rateResult);

  /// The provider components on this object, in reporting order (empty before Start).
  std::vector<IAnalyticsProvider*> Providers() const;

 private:
  Routine StartUp();
  void OnLevelLoaded();
  /// One probe; when it finishes, isInternet says whether it got an answer. Probes of quick
  /// successive loads may overlap: the last to finish decides.
  Routine CheckInternetConnection();

  template <class F>
  static void ForEachProvider(F&& call);

  std::vector<Ref<Behaviour>> _providers;
};

}  // namespace Analytics
