/*
 * Pays out the daily reward and paints its day tiles. Show sets up the buttons and tiles for one
 * of two modes and opens the popup when a reward is due. Either collect button ends in
 * OnGetReward, the video one by way of OnAdsWatched, which first marks the reward as doubled.
 * OnGetReward takes the amount from the tile that Show left active, so Show has to run before a
 * collection. Closing the popup clears the collected mark and tells the listeners of
 * OnWidgetClose.
 */
#include "screens/DailyRewardWidget.h"

#include "engine/input/Button.h"
#include "engine/render/TextLabel.h"
#include "foundation/Format.h"
#include "foundation/GameSettings.h"
#include "foundation/LocaleService.h"
#include "monetization/AdsManager.h"
#include "screens/GameWindowAnimation.h"
#include "screens/ScreenSounds.h"
#include "screens/ShowHide.h"
#include "storage/UserDBManager.h"

namespace {
// Without settings this gives an empty list, so callers must check the size before they index it.
const std::vector<int>& Rewards() {
  static const std::vector<int> none;
  GameSettings* settings = GameSettings::Instance();
  return settings ? settings->dailyRewards : none;
}
int DayIndex() { return UserDBManager::user ? UserDBManager::user->Current().dailyRewardIndex.GetValue() : 0; }
}  // namespace

void DailyButton::Init(int day, bool fromMenu) {
  _day = day;
  const int i = DayIndex();
  const std::string dayLabel = Format(Core::Services::LocaleService::Instance().GetString("day_number"), day + 1);
  for (const auto& label : dayText)
    if (TextLabel* t = label.get()) t->SetText(dayLabel);
  const auto& rewards = Rewards();
  const std::string reward = day >= 0 && day < static_cast<int>(rewards.size()) ? std::to_string(rewards[static_cast<size_t>(day)]) : "";
  for (const auto& label : rewardText)
    if (TextLabel* t = label.get()) t->SetText(reward);
  // Only the tile of the day to collect can be pressed, in both modes.
  if (Button* b = button.get()) b->interactable = day == i;
  // In view mode the index already points past the last collection, so the tile before it is lit.
  // With index 3, tile 2 is active and also passive, and tiles from 3 on are locked. In collect
  // mode tile 3 itself is active, 0 to 2 are passive and 4 on are locked.
  if (fromMenu) {
    SetShown(active, i == day + 1);
    SetShown(passive, day < i);
    SetShown(locked, day >= i);
  } else {
    SetShown(active, day == i);
    SetShown(passive, day < i);
    SetShown(locked, day > i);
  }
}

void DailyButton::Describe(Fields<DailyButton> f) {
  f("dayText", &DailyButton::dayText)("rewardText", &DailyButton::rewardText)("active", &DailyButton::active);
  f("passive", &DailyButton::passive)("locked", &DailyButton::locked)("button", &DailyButton::button);
}

bool DailyRewardWidget::IsDue(const DateTime& last, const DateTime& today) {
  // Only the dates are compared, so a collection at 23:59 is due again a minute later.
  return last <= DateTime::MinValue() || last.Date() != today.Date();
}

void DailyRewardWidget::OnEnable() {
  if (fullScreen) SetShown(hintIcon, true);
}

void DailyRewardWidget::OnDisable() {
  if (fullScreen) SetShown(hintIcon, false);
  _collected = false;
  SetCollectButtonsInteractable(true);
  OnWidgetClose.Invoke();
}

void DailyRewardWidget::SetCollectButtonsInteractable(bool value) {
  for (const Ref<Button>& b : {buttonWatchAd, buttonGetReward})
    if (Button* button = b.get()) button->interactable = value;
}

void DailyRewardWidget::Show(bool fromMenu) {
  SetShown(buttonWatchAd, !fromMenu);
  SetShown(buttonGetReward, !fromMenu);
  SetShown(buttonClose, fromMenu);
  for (size_t k = 0; k < dailyButtons.size(); ++k)
    if (DailyButton* tile = dailyButtons[k].get()) tile->Init(static_cast<int>(k), fromMenu);
  // The tiles are filled in before these checks, so they are up to date even when the popup is not
  // opened here. A player with no completed level is not offered a reward.
  if (!UserDBManager::user) return;
  if (!IsDue(UserDBManager::user->Current().lastDailyShowTime, DateTime::Today())) return;
  if (!UserDBManager::userCompleteLevel || UserDBManager::userCompleteLevel->Count() == 0) return;
  gameObject()->SetActive(true);
  _rewardWatched = false;
}

void DailyRewardWidget::OnButtonWatchAdClicked() {
  PlayTap();
  if (_collected) return;
  if (AdsManager* ads = AdsManager::Instance.get())
    ads->ShowVideo(true, "daily_reward_x2", [popup = Ref<DailyRewardWidget>(this)] {
      if (DailyRewardWidget* w = popup.get()) w->OnAdsWatched();
    });
}

void DailyRewardWidget::OnAdsWatched() {
  _rewardWatched = true;
  OnGetReward(false);
}

void DailyRewardWidget::OnGetReward(bool sound) {
  if (sound) PlayTap();
  if (_collected || !UserDBManager::user) return;
  _collected = true;
  SetCollectButtonsInteractable(false);
  UserRecord& user = UserDBManager::user->Current();
  const auto& rewards = Rewards();
  const int i = user.dailyRewardIndex.GetValue();
  user.lastDailyShowTime = DateTime::Today();
  // With 7 rewards, index 6 gives (6 + 1) % 7 = 0; an empty list would divide by zero, hence the
  // test.
  user.dailyRewardIndex.SetValue(rewards.empty() ? 0 : (i + 1) % static_cast<int>(rewards.size()));
  user.TrySave();
  for (size_t k = 0; k < dailyButtons.size(); ++k) {
    DailyButton* tile = dailyButtons[k].get();
    // The tiles are not repainted after the index moves on, so the active one is still the day
    // being paid.
    if (!tile || !tile->active || !tile->active->activeSelf()) continue;
    int reward = k < rewards.size() ? rewards[k] : 0;
    if (_rewardWatched) reward *= 2;
    AddKey(reward);
    if (GameWindowAnimation* fly = hintAnimation.get())
      fly->LaunchFlyKey(reward, [popup = Ref<DailyRewardWidget>(this)](int count) {
        if (DailyRewardWidget* w = popup.get()) w->OnKeyFlown(count);
      });
    else
      OnKeyFlown(reward);
    break;
  }
  // With disableAfterAnimation set, OnKeyFlown does the hiding once the key has landed.
  if (!disableAfterAnimation) Hide();
}

void DailyRewardWidget::AddKey(int count) {
  if (UserDBManager::user) UserDBManager::user->AddKey(count);
}

void DailyRewardWidget::OnKeyFlown(int) {
  if (disableAfterAnimation) Hide();
}

void DailyRewardWidget::Hide() { gameObject()->SetActive(false); }

void DailyRewardWidget::Describe(Fields<DailyRewardWidget> f) {
  f("dailyButtons", &DailyRewardWidget::dailyButtons)("buttonWatchAd", &DailyRewardWidget::buttonWatchAd);
  f("buttonGetReward", &DailyRewardWidget::buttonGetReward)("buttonClose", &DailyRewardWidget::buttonClose);
  f("hintAnimation", &DailyRewardWidget::hintAnimation)("disableAfterAnimation", &DailyRewardWidget::disableAfterAnimation);
  f("fullScreen", &DailyRewardWidget::fullScreen)("hintIcon", &DailyRewardWidget::hintIcon);
  f.method("OnButtonWatchAdClicked", &DailyRewardWidget::OnButtonWatchAdClicked);
  f.method("OnGetReward", &DailyRewardWidget::OnGetReward);
  f.method("Hide", &DailyRewardWidget::Hide);
}
