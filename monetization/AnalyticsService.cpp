/*
 * Hands each reported event to the provider components through ForEachProvider, which reaches the
 * live service by the static instance and drops the call when there is none. StartUp sets that
 * instance, adds and initialises the providers, and only then waits for the game controller, so
 * events already get through during the wait. After that, every level load starts a probe routine
 * whose result lands in isInternet, which the two advert reports read.
 */
#include "monetization/AnalyticsService.h"

#include "engine/core/SafeCall.h"
#include "game/GameController.h"
#include "monetization/AnalyticsSettings.h"
#include "monetization/AppsFlyerProvider.h"
#include "monetization/FireBaseProvider.h"
#include "monetization/YandexMetricaProvider.h"
#include "platform/Platform.h"

namespace Analytics {

template <class F>
void AnalyticsService::ForEachProvider(F&& call) {
  AnalyticsService* service = instance.get();
  if (!service) return;
  for (const auto& component : service->_providers) {
    // The list holds Behaviour references, so the interface is reached by a cast across the
    // component's bases. A cast of null gives null, so the one check below also covers a reference
    // that has become empty.
    auto* provider = dynamic_cast<IAnalyticsProvider*>(component.get());
    if (!provider) continue;  // removed from the object since
    detail::SafeCall(component.get(), "analytics provider", [&] { call(*provider); });
  }
}

void AnalyticsService::Start() { StartRoutine(StartUp()); }

Routine AnalyticsService::StartUp() {
  // Must come before the Initialize calls: ForEachProvider finds the providers through instance
  // and would skip them all without it.
  instance = this;
  _providers = {gameObject()->AddComponent<AppsFlyerProvider>(), gameObject()->AddComponent<YandexMetricaProvider>(),
                gameObject()->AddComponent<FireBaseProvider>()};
  // Done ahead of the wait, so the providers are initialised even if no game controller turns up.
  ForEachProvider([](IAnalyticsProvider& p) { p.Initialize(); });
  while (!GameController::instance) co_await NextFrame{};
  // A level load raised before this line starts no probe.
  GameController::instance->onLevelLoaded.Add(this, &AnalyticsService::OnLevelLoaded);
}

// The probe spans several frames, so it runs as its own routine and the event handler returns at
// once.
void AnalyticsService::OnLevelLoaded() { StartRoutine(CheckInternetConnection()); }

Routine AnalyticsService::CheckInternetConnection() {
  AnalyticsSettings* settings = AnalyticsSettings::Instance();
  if (!settings) {  // nothing to ask: the same as no answer (the missing asset is logged once)
    isInternet = false;
    co_return;
  }
  std::shared_ptr<const ProbeRequest> request = Platform::Probe().Get(settings->connectionCheckUrl);
  while (!request->done()) co_await NextFrame{};
  // Written only when the request is done; until then advert events carry the result of an earlier
  // probe.
  isInternet = request->result().ok;
}

// Components that are gone are left out, so the list can be shorter than the one StartUp made. The
// pointers do not keep their components alive, so use them at once rather than storing them.
std::vector<IAnalyticsProvider*> AnalyticsService::Providers() const {
  std::vector<IAnalyticsProvider*> out;
  for (const auto& component : _providers)
    if (auto* provider = dynamic_cast<IAnalyticsProvider*>(component.get())) out.push_back(provider);
  return out;
}

void AnalyticsService::LevelStart(const std::string& diff, const std::string& levelName, int levelNumber,
                                  const std::string& startType) {
  // ForEachProvider would drop the event anyway; checking here also keeps the log line out when no
  // service is live. The other level reports that log do the same.
  if (!instance) return;
  Debug::Log("LevelStart " + levelName);
  ForEachProvider([&](IAnalyticsProvider& p) { p.LevelStart(diff, levelName, levelNumber, startType); });
}

void AnalyticsService::LevelSkip(const std::string& diff, const std::string& levelName) {
  if (!instance) return;
  Debug::Log("LevelSkip " + levelName);
  ForEachProvider([&](IAnalyticsProvider& p) { p.LevelSkip(diff, levelName); });
}

void AnalyticsService::LevelFinish(const std::string& diff, int progress, int time, const std::string& result,
                                   int mistakes, const std::string& levelName, int levelNumber,
                                   const std::string& startType, int hint) {
  if (!instance) return;
  Debug::Log("LevelFinish " + levelName);
  ForEachProvider([&](IAnalyticsProvider& p) {
    p.LevelFinish(diff, progress, time, result, mistakes, levelName, levelNumber, startType, hint);
  });
}

void AnalyticsService::LevelErrorSkipFinish(const std::string& levelName, const std::string& reason) {
  if (!instance) return;
  Debug::Log("LevelErrorSkip " + levelName);
  ForEachProvider([&](IAnalyticsProvider& p) { p.LevelErrorSkipFinish(levelName, reason); });
}

void AnalyticsService::LevelCompleteCount(int totalLevelComplete) {
  // Equality, not a threshold: 10 is passed on and 11 is dropped, so a milestone is seen only if
  // the caller reports that exact count.
  if (totalLevelComplete != 5 && totalLevelComplete != 10 && totalLevelComplete != 20 && totalLevelComplete != 30)
    return;
  ForEachProvider([&](IAnalyticsProvider& p) { p.LevelCompleteCount(totalLevelComplete); });
}

void AnalyticsService::TutorialStep(const std::string& stepName, int stepIndex) {
  ForEachProvider([&](IAnalyticsProvider& p) { p.TutorialStep(stepName, stepIndex); });
}

void AnalyticsService::TutorialFinish() {
  ForEachProvider([](IAnalyticsProvider& p) { p.TutorialFinish(); });
}

void AnalyticsService::VideoAdsWatch(const std::string& source, const std::string& adType, const std::string& network,
                                     const std::string& result) {
  // Read once before the loop, so every provider gets the same value for this event.
  const bool connection = isInternet;
  ForEachProvider([&](IAnalyticsProvider& p) { p.VideoAdsWatch(source, adType, network, result, connection); });
}

void AnalyticsService::VideoAdsStared(const std::string& adType, const std::string& placement,
                                      const std::string& result) {
  const bool connection = isInternet;
  ForEachProvider([&](IAnalyticsProvider& p) { p.VideoAdsStared(adType, placement, result, connection); });
}

void AnalyticsService::RateUs(const std::string& showReason, int rateResult) {
  ForEachProvider([&](IAnalyticsProvider& p) { p.RateUs(showReason, rateResult); });
}

}  // namespace Analytics
