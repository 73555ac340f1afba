#pragma once
// A simulated rewarded-video network with the shape of a mediation SDK: set the key, initialise,
// then load, check and show videos of one ad unit. Nothing it reports arrives inside a call: its
// events fire from Pump, which the frame loop calls once a frame, one frame or more after the call
// that caused them, as a real SDK's callbacks would. Main thread only.
//
// A shown video is a countdown of `videoSeconds` (a window draws it from video()); when it runs
// out the reward arrives, and the video closes when the player closes it (CloseVideo) or at once
// with autoClose (headless). Closing before the end closes without a reward.
//
// Scripted outcomes (tests, the input script) steer what comes next:
//   ready      a video is loaded now (a pending load completes); loads succeed again
//   not-ready  no video: a loaded one is dropped and loads stay pending until "ready"
//   fail-load  the pending or next load fails once
//   fail-show  the next show fails once
//   reward     the showing or next video is watched to the end at once: reward, then closed
//   close      the showing or next video is closed without a reward

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

/// Deployment settings, read from a file outside the repository (the data folder's
/// ads-settings.json: {"sdkKey": "...", "rewardedAdUnitId": "..."}).
struct AdsSettings {
  static constexpr std::string_view kPlaceholderKey = "placeholder-sdk-key";
  static constexpr std::string_view kPlaceholderAdUnit = "0000000000000000";
  std::string sdkKey{kPlaceholderKey};
  std::string rewardedAdUnitId{kPlaceholderAdUnit};

  static std::filesystem::path DefaultPath();
  /// A missing file gives the placeholders quietly; a broken one gives them with one error line.
  static AdsSettings Load(const std::filesystem::path& file);
};

enum class AdOutcome { Ready, NotReady, Reward, Close, FailLoad, FailShow };
/// "ready", "not-ready", "reward", "close", "fail-load", "fail-show".
std::optional<AdOutcome> ParseAdOutcome(std::string_view name);

/// What a window needs to draw the countdown video.
struct AdVideoState {
  bool showing = false;
  float remainingSeconds = 0;
  bool watched = false;  // ran to the end (or scripted "reward")
  bool closed = false;   // closed before the end
};

class AdsNetwork {
 public:
  /// Error codes the events carry.
  static constexpr int kNoFill = 204;
  static constexpr int kNotInitialized = -1;
  static constexpr int kNotReady = -23;
  static constexpr int kDisplayFailed = -4205;

  /// The process's network; Reset makes a fresh one (tests).
  static AdsNetwork& Current();
  static void Reset();

  float videoSeconds = 5;
  bool autoClose = true;
  /// Pumps a load takes to complete.
  int loadFrames = 1;

  void SetSdkKey(std::string key);
  void Initialize();
  bool IsInitialized() const { return initialized_; }
  void LoadRewardedAd(const std::string& adUnitId);
  bool IsRewardedAdReady(const std::string& adUnitId) const;
  void ShowRewardedAd(const std::string& adUnitId);

  Event<> onSdkInitialized;
  Event<std::string> onRewardedAdLoaded;
  Event<std::string, int> onRewardedAdLoadFailed;        // ad unit, error code
  Event<std::string, int> onRewardedAdFailedToDisplay;   // ad unit, error code
  Event<std::string> onRewardedAdDisplayed;
  Event<std::string> onRewardedAdClicked;
  Event<std::string> onRewardedAdHidden;
  Event<std::string, std::string, int> onRewardedAdReceivedReward;  // ad unit, label, amount

  /// Once a frame: advances the countdown by `seconds` and fires the events that are due.
  void Pump(float seconds);
  void Script(AdOutcome outcome);

  const AdVideoState& video() const { return video_; }
  /// The player's buttons on the video.
  void CloseVideo();
  void ClickVideo();

 private:
  enum class Load { None, Loading, Ready };
  void Later(std::function<void()> fire);
  void Close();
  void Watched(bool close);

  std::string sdkKey_;
  bool initialized_ = false;
  std::string adUnit_;
  Load load_ = Load::None;
  int loadPumps_ = 0;
  bool holdLoads_ = false, failNextLoad_ = false, failNextShow_ = false;
  std::optional<AdOutcome> nextVideo_;  // Reward or Close for the next shown video
  AdVideoState video_;
  bool countdown_ = false;  // the displayed event has fired
  std::deque<std::function<void()>> due_;
};
