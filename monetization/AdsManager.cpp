/*
 * Runs rewarded videos over the shared AdsNetwork. Start-up loads the settings and initialises the
 * SDK; its initialised event then adds the rewarded-video handlers and requests the first video.
 * ShowVideo keeps the placement and callback in the manager before it asks the network to show,
 * and the handlers read them back from there when the events arrive. The load-failed,
 * failed-to-display and hidden handlers each ask for another video, so loading carries on without
 * the screens' help.
 */
#include "monetization/AdsManager.h"

#include "game/GameLoader.h"
#include "monetization/AnalyticsService.h"
#include "screens/MenuWindow.h"
#include "screens/WindowManager.h"
#include "storage/UserDBManager.h"

using Analytics::AnalyticsService;

void AdsManager::Start() {
  Instance = this;
  settings_ = AdsSettings::Load(AdsSettings::DefaultPath());
  AdsNetwork& network = AdsNetwork::Current();
  // Added before Initialize, so that the event finds its handler however soon the SDK raises it.
  network.onSdkInitialized.Add(this, &AdsManager::OnSdkInitializedEvent);
  network.SetSdkKey(settings_.sdkKey);
  network.Initialize();
}

void AdsManager::OnDestroy() {
  // If another manager has started meanwhile, Instance already points to that one and must stay.
  if (Instance == this) Instance = nullptr;
  AdsNetwork& network = AdsNetwork::Current();
  network.onSdkInitialized.Remove(this, &AdsManager::OnSdkInitializedEvent);
  Unsubscribe();
}

void AdsManager::OnSdkInitializedEvent() {
  Debug::Log("OnSdkInitializedEvent");
  InitRewarded();
}

void AdsManager::InitRewarded() {
  // A second initialised event would otherwise add every handler again. The load below still runs
  // on each call.
  if (!subscribed_) {
    AdsNetwork& network = AdsNetwork::Current();
    network.onRewardedAdLoaded.Add(this, &AdsManager::OnRewardedAdLoadedEvent);
    network.onRewardedAdLoadFailed.Add(this, &AdsManager::OnRewardedAdLoadFailedEvent);
    network.onRewardedAdFailedToDisplay.Add(this, &AdsManager::OnRewardedAdFailedToDisplayEvent);
    network.onRewardedAdDisplayed.Add(this, &AdsManager::OnRewardedAdDisplayedEvent);
    network.onRewardedAdClicked.Add(this, &AdsManager::OnRewardedAdClickedEvent);
    network.onRewardedAdHidden.Add(this, &AdsManager::OnRewardedAdHiddenEvent);
    network.onRewardedAdReceivedReward.Add(this, &AdsManager::OnRewardedAdReceivedRewardEvent);
    subscribed_ = true;
  }
  LoadRewardedAd();
}

// Mirrors the list in InitRewarded: a handler added there needs its removal here, as the handlers
// are bound to this object. Does nothing when the SDK never finished initialising, since none was
// added.
void AdsManager::Unsubscribe() {
  if (!subscribed_) return;
  AdsNetwork& network = AdsNetwork::Current();
  network.onRewardedAdLoaded.Remove(this, &AdsManager::OnRewardedAdLoadedEvent);
  network.onRewardedAdLoadFailed.Remove(this, &AdsManager::OnRewardedAdLoadFailedEvent);
  network.onRewardedAdFailedToDisplay.Remove(this, &AdsManager::OnRewardedAdFailedToDisplayEvent);
  network.onRewardedAdDisplayed.Remove(this, &AdsManager::OnRewardedAdDisplayedEvent);
  network.onRewardedAdClicked.Remove(this, &AdsManager::OnRewardedAdClickedEvent);
  network.onRewardedAdHidden.Remove(this, &AdsManager::OnRewardedAdHiddenEvent);
  network.onRewardedAdReceivedReward.Remove(this, &AdsManager::OnRewardedAdReceivedRewardEvent);
  subscribed_ = false;
}

void AdsManager::LoadRewardedAd() { AdsNetwork::Current().LoadRewardedAd(settings_.rewardedAdUnitId); }

bool AdsManager::IsRewardVideoReady() const {
  return AdsNetwork::Current().IsRewardedAdReady(settings_.rewardedAdUnitId);
}

bool AdsManager::ShowVideo(bool rewarded, const std::string& source, std::function<void()> rewardCallback, bool) {
  // A request that is not for a rewarded video leaves the stored placement and callback of the
  // previous request in place.
  if (!rewarded) return true;
  Debug::Log("Try show video " + source);
  // Stored ahead of the readiness check, so a refused request also replaces the previous placement
  // and callback.
  _source = source;
  _rewardCallback = std::move(rewardCallback);
  if (!IsRewardVideoReady()) {
    // A scene without a menu window has no popup to show; the caller still hears that nothing
    // was shown.
    if (auto* menu = WindowManager::GetWindowInstance<MenuWindow>()) menu->OnAdNotReadyWidget();
    AnalyticsService::VideoAdsStared("rewarded", source, "not_available");
    return false;
  }
  AnalyticsService::VideoAdsStared("rewarded", source, "start");
  // Silenced before the show call; MusicBack undoes it from the event handlers. Without a loader
  // or a music source the video is shown all the same.
  if (GameLoader* loader = GameLoader::instance.get())
    if (AudioSource* music = loader->music.get()) music->SetEnabled(false);
  AdsNetwork::Current().ShowRewardedAd(settings_.rewardedAdUnitId);
  return true;
}

void AdsManager::MusicBack() {
  // With no profile, or with music off in it, the source is left as it is, so a video does not
  // switch on music the player turned off.
  if (!UserDBManager::user || !UserDBManager::user->Current().isMusic) return;
  if (GameLoader* loader = GameLoader::instance.get())
    if (AudioSource* music = loader->music.get()) music->SetEnabled(true);
}

void AdsManager::Watched(const std::string& source, const std::string& result) {
  AnalyticsService::VideoAdsWatch(source, "rewarded", "applovin", result);
}

// Asks once after the wait. A further failure comes back through OnRewardedAdLoadFailedEvent,
// which starts a new wait, so the retries need no loop here.
Routine AdsManager::LoadRewardedAdAfter(float seconds) {
  co_await Seconds{seconds};
  LoadRewardedAd();
}

// Nothing to do: ShowVideo asks the network for readiness at the moment of each request.
void AdsManager::OnRewardedAdLoadedEvent(std::string) {}

void AdsManager::OnRewardedAdLoadFailedEvent(std::string, int) { StartRoutine(LoadRewardedAdAfter(3)); }

// The caller was told a video was shown and the music was switched off for it: it comes back
// here as on the other end events.
void AdsManager::OnRewardedAdFailedToDisplayEvent(std::string, int) {
  LoadRewardedAd();
  MusicBack();
}

void AdsManager::OnRewardedAdDisplayedEvent(std::string) {
  Watched(_source, "watched");
  MusicBack();
}

void AdsManager::OnRewardedAdClickedEvent(std::string) {
  Watched(_source, "clicked");
  MusicBack();
}

void AdsManager::OnRewardedAdHiddenEvent(std::string) {
  Watched(_source, "canceled");
  LoadRewardedAd();
  MusicBack();
}

// The label and amount of the reward are ignored; what the player gets is up to the callback.
void AdsManager::OnRewardedAdReceivedRewardEvent(std::string, std::string, int) {
  // A copy: the callback may ask for the next video, which replaces the stored one.
  std::function<void()> callback = _rewardCallback;
  // Empty when the request came without a callback; calling an empty std::function would throw.
  if (callback) callback();
}
