#pragma once
// The daily reward: once a local day, the keys of the day reached (GameSettings::dailyRewards),
// twice as many after a rewarded video. The day index advances on each collection and wraps to
// the first day; missing days does not reset it.
//
// - DailyButton: one day tile with its three looks (today, collected, locked).
// - DailyRewardWidget: the popup; opened by the menu in collect mode when due, or from the menu's
//   button in view mode.
//
// A collection is paid once: it adds the keys to the profile at once (saved), switches both
// collect buttons off until the popup closes, and then flies a key to the counter.

#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "foundation/DateTime.h"

class Button;
class GameWindowAnimation;
class TextLabel;

/// One day tile of the daily reward.
class DailyButton : public Behaviour {
 public:
  std::vector<Ref<TextLabel>> dayText;
  std::vector<Ref<TextLabel>> rewardText;
  Ref<GameObject> active;
  Ref<GameObject> passive;
  Ref<GameObject> locked;
  Ref<Button> button;
  int _day = 0;

  void Init(int day, bool fromMenu);

  static void Describe(Fields<DailyButton> f);
};

/// The daily-reward popup.
class DailyRewardWidget : public Behaviour {
 public:
  std::vector<Ref<DailyButton>> dailyButtons;
  Ref<Button> buttonWatchAd;
  Ref<Button> buttonGetReward;
  Ref<Button> buttonClose;
  Ref<GameWindowAnimation> hintAnimation;
  bool disableAfterAnimation = false;
  bool fullScreen = false;
  Ref<GameObject> hintIcon;
  bool _rewardWatched = false;
  bool _collected = false;  // today's reward was paid while the popup is open

  Event<> OnWidgetClose;

  void OnEnable() override;
  void OnDisable() override;

  void Show(bool fromMenu);
  void OnButtonWatchAdClicked();
  void OnAdsWatched();
  void OnGetReward(bool sound);
  /// Adds the keys of a collection and saves them.
  void AddKey(int count);
  /// The flying key has landed.
  void OnKeyFlown(int count);
  void Hide();

  /// Whether a reward collected on `last` (MinValue: never) is due again on `today`: on any other
  /// local date.
  static bool IsDue(const DateTime& last, const DateTime& today);

  static void Describe(Fields<DailyRewardWidget> f);

 private:
  void SetCollectButtonsInteractable(bool value);
};
