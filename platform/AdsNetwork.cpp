/*
 * Runs a simulated rewarded-video network as a small state machine driven by Pump. Requests change
 * the state at once but queue their events in due_, so a caller hears nothing until a later Pump.
 * A load takes load_ from None through Loading to Ready, and a show uses that video up. The
 * video's countdown starts when its displayed event fires, and both player and scripted endings go
 * through Watched and Close.
 */
#include "platform/AdsNetwork.h"

#include <fstream>
#include <memory>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "platform/DataFolder.h"

std::filesystem::path AdsSettings::DefaultPath() { return DataFolder::Path() / "ads-settings.json"; }

AdsSettings AdsSettings::Load(const std::filesystem::path& file) {
  AdsSettings settings;
  std::ifstream in(file);
  if (!in) return settings;
  try {
    nlohmann::json j = nlohmann::json::parse(in);
    // Both keys are optional: an absent one keeps its placeholder, while a value that is not a
    // string throws into the catch below.
    if (j.contains("sdkKey")) settings.sdkKey = j.at("sdkKey").get<std::string>();
    if (j.contains("rewardedAdUnitId")) settings.rewardedAdUnitId = j.at("rewardedAdUnitId").get<std::string>();
  } catch (const nlohmann::json::exception& e) {
    Debug::LogError(fmt::format("{}: {}; the advert network runs on placeholder settings", file.string(), e.what()));
    // A fresh object, because sdkKey may already be filled in when rewardedAdUnitId throws; the
    // two never come back half read.
    return AdsSettings{};
  }
  return settings;
}

std::optional<AdOutcome> ParseAdOutcome(std::string_view name) {
  static constexpr std::pair<std::string_view, AdOutcome> names[] = {
      {"ready", AdOutcome::Ready},       {"not-ready", AdOutcome::NotReady}, {"reward", AdOutcome::Reward},
      {"close", AdOutcome::Close},       {"fail-load", AdOutcome::FailLoad}, {"fail-show", AdOutcome::FailShow}};
  for (auto [text, outcome] : names)
    if (text == name) return outcome;
  return std::nullopt;
}

namespace {
std::unique_ptr<AdsNetwork>& Instance() {
  static std::unique_ptr<AdsNetwork> network;
  return network;
}
}  // namespace

AdsNetwork& AdsNetwork::Current() {
  if (!Instance()) Instance() = std::make_unique<AdsNetwork>();
  return *Instance();
}

// References taken from Current dangle after this, and queued events are dropped with the network,
// so it must not be called from an event handler.
void AdsNetwork::Reset() { Instance().reset(); }

void AdsNetwork::Later(std::function<void()> fire) { due_.push_back(std::move(fire)); }

void AdsNetwork::SetSdkKey(std::string key) { sdkKey_ = std::move(key); }

void AdsNetwork::Initialize() {
  if (sdkKey_.empty() || sdkKey_ == AdsSettings::kPlaceholderKey)
    Debug::LogWarning("Ads: no SDK key configured, the simulated network runs on the placeholder");
  Later([this] {
    initialized_ = true;
    onSdkInitialized.Invoke();
  });
}

void AdsNetwork::LoadRewardedAd(const std::string& adUnitId) {
  adUnit_ = adUnitId;
  if (!initialized_) {
    Later([this, adUnitId] { onRewardedAdLoadFailed.Invoke(adUnitId, kNotInitialized); });
    return;
  }
  if (load_ != Load::None) return;  // one video at a time, as the SDK keeps it
  load_ = Load::Loading;
  // Counts of zero or less become one. With loadFrames = 3 the count goes 2, 1, 0, and the loaded
  // event fires in the third Pump.
  loadPumps_ = loadFrames > 0 ? loadFrames : 1;
}

bool AdsNetwork::IsRewardedAdReady(const std::string& adUnitId) const {
  return load_ == Load::Ready && adUnitId == adUnit_;
}

void AdsNetwork::ShowRewardedAd(const std::string& adUnitId) {
  if (video_.showing) return;
  // A scripted failure wins over readiness: it reports kDisplayFailed even when no video was
  // loaded.
  if (!IsRewardedAdReady(adUnitId) || failNextShow_) {
    const int code = failNextShow_ ? kDisplayFailed : kNotReady;
    if (failNextShow_) load_ = Load::None;  // the failed video is used up
    failNextShow_ = false;
    Later([this, adUnitId, code] { onRewardedAdFailedToDisplay.Invoke(adUnitId, code); });
    return;
  }
  load_ = Load::None;
  video_ = AdVideoState{true, videoSeconds, false, false};
  countdown_ = false;
  const std::optional<AdOutcome> outcome = nextVideo_;
  nextVideo_.reset();
  Later([this, outcome] {
    // Set before the event, so a displayed handler can already call CloseVideo; the scripted
    // ending below then finds showing false and does nothing.
    countdown_ = true;
    onRewardedAdDisplayed.Invoke(adUnit_);
    if (outcome == AdOutcome::Reward) Watched(true);
    if (outcome == AdOutcome::Close) Close();
  });
}

void AdsNetwork::Watched(bool close) {
  if (!video_.showing || video_.watched) return;
  // Marked before any close, since Close reads watched to tell a finished video from an abandoned
  // one. It also keeps the reward from being queued twice for one video.
  video_.watched = true;
  video_.remainingSeconds = 0;
  Later([this, close] {
    onRewardedAdReceivedReward.Invoke(adUnit_, "keys", 1);
    // Closing from inside the reward event queues the hidden event behind it, so the reward comes
    // first.
    if (close) Close();
  });
}

void AdsNetwork::Close() {
  if (!video_.showing) return;
  video_.showing = false;
  video_.closed = !video_.watched;
  countdown_ = false;
  Later([this] { onRewardedAdHidden.Invoke(adUnit_); });
}

void AdsNetwork::CloseVideo() {
  if (video_.showing && countdown_) Close();
}

void AdsNetwork::ClickVideo() {
  if (video_.showing && countdown_) Later([this] { onRewardedAdClicked.Invoke(adUnit_); });
}

void AdsNetwork::Script(AdOutcome outcome) {
  switch (outcome) {
    case AdOutcome::Ready:
      holdLoads_ = false;
      if (load_ == Load::Loading) loadPumps_ = 1;
      if (load_ == Load::None && initialized_) {
        load_ = Load::Loading;
        loadPumps_ = 1;
      }
      break;
    case AdOutcome::NotReady:
      holdLoads_ = true;
      if (load_ == Load::Ready) load_ = Load::None;
      break;
    case AdOutcome::FailLoad: failNextLoad_ = true; break;
    case AdOutcome::FailShow: failNextShow_ = true; break;
    case AdOutcome::Reward:
    case AdOutcome::Close:
      if (!video_.showing) nextVideo_ = outcome;
      else if (!countdown_) nextVideo_ = outcome;  // shown, not yet displayed: right after it
      else if (outcome == AdOutcome::Reward) Watched(true);
      else Close();
      break;
  }
}

void AdsNetwork::Pump(float seconds) {
  // What this pump fires was queued before it; what the handlers queue waits for the next one.
  std::deque<std::function<void()>> now;
  now.swap(due_);

  // holdLoads_ is tested before the decrement, so a held load keeps its remaining pumps. The
  // result goes into now rather than due_ and fires in this same Pump.
  if (load_ == Load::Loading && !holdLoads_ && --loadPumps_ <= 0) {
    if (failNextLoad_) {
      failNextLoad_ = false;
      load_ = Load::None;
      now.push_back([this, unit = adUnit_] { onRewardedAdLoadFailed.Invoke(unit, kNoFill); });
    } else {
      load_ = Load::Ready;
      now.push_back([this, unit = adUnit_] { onRewardedAdLoaded.Invoke(unit); });
    }
  }
  // Runs before the events fire, so the Pump that displays the video takes nothing off. With 5
  // seconds and pumps of 1, the first displays, the sixth reaches zero, the seventh gives the
  // reward and, with autoClose, the eighth reports hidden.
  if (video_.showing && countdown_ && !video_.watched) {
    video_.remainingSeconds -= seconds;
    if (video_.remainingSeconds <= 0) Watched(autoClose);
  }
  for (auto& fire : now) fire();
}
