#pragma once
// The scene's advert component, over the rewarded-video network (platform/AdsNetwork). A screen
// asks for a video for a named placement and hands over a reward callback; the manager shows
// the video when one is loaded, silences the game's music meanwhile, calls the callback when
// the network grants the reward, keeps one video loaded and reports every step to analytics.
//
// Each request replaces the stored placement and callback (a request without a callback leaves
// none); they are never cleared, so a reward calls the callback of the latest request. The music
// comes back (when the profile has it on) on the displayed, clicked, hidden and failed-to-display
// events. After a closed video or a display failure the next video loads at once, after a load
// failure 3 s later, for as long as it takes. The SDK key and ad unit are deployment settings
// (AdsSettings, outside the repository). Main thread only; the network's events arrive on later
// frames.

#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "platform/AdsNetwork.h"

class AdsManager : public Behaviour {
 public:
  /// The scene's manager, set when it starts; cleared when it goes.
  static inline Ref<AdsManager> Instance;

  std::string _source;                    // placement of the latest request
  std::function<void()> _rewardCallback;  // callback of the latest request

  void Start() override;
  void OnDestroy() override;

  /// Shows a rewarded video for `source`; false when none is loaded (the menu window, when there
  /// is one, is told). rewarded false shows nothing and answers true; ignoreTimeout has no effect.
  bool ShowVideo(bool rewarded, const std::string& source, std::function<void()> rewardCallback,
                 bool ignoreTimeout = false);
  bool IsRewardVideoReady() const;
  void LoadRewardedAd();
  /// Follows the network's rewarded-video events, then loads a video.
  void InitRewarded();

  static void Describe(Fields<AdsManager> f) { f.method("LoadRewardedAd", &AdsManager::LoadRewardedAd); }

 private:
  void OnSdkInitializedEvent();
  void OnRewardedAdLoadedEvent(std::string adUnitId);
  void OnRewardedAdLoadFailedEvent(std::string adUnitId, int errorCode);
  void OnRewardedAdFailedToDisplayEvent(std::string adUnitId, int errorCode);
  void OnRewardedAdDisplayedEvent(std::string adUnitId);
  void OnRewardedAdClickedEvent(std::string adUnitId);
  void OnRewardedAdHiddenEvent(std::string adUnitId);
  void OnRewardedAdReceivedRewardEvent(std::string adUnitId, std::string label, int amount);
  void Unsubscribe();
  Routine LoadRewardedAdAfter(float seconds);
  /// The music source on again when the profile has music on.
  static void MusicBack();
  static void Watched(const std::string& source, const std::string& result);

  AdsSettings settings_;
  bool subscribed_ = false;
};
