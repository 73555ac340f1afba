/*
 * Carries the dialog from opening to answer. OnEnable resets the choice, OnStarClick records it as
 * an index from zero, and the rate or exit button reports it to analytics and hides the dialog.
 * The store redirect runs in a routine on RoutineHost, because the dialog is already inactive by
 * then.
 */
#include "screens/RateUsWidget.h"

#include "engine/input/Button.h"
#include "foundation/Format.h"
#include "monetization/AnalyticsService.h"
#include "platform/Platform.h"
#include "game/RoutineHost.h"
#include "screens/ScreenSounds.h"
#include "storage/UserDBManager.h"

namespace {
Routine RedirectWithDelay(RateUsWidget* dialog, int rate) {
  co_await RoutineGuard{dialog};
  co_await NextFrame{};
  // rate is a star index, so only index 4, the fifth star, passes.
  if (rate > 3) RateUsWidget::RedirectToStore();
}
}  // namespace

void RateUsWidget::OnEnable() {
  if (UserDBManager::user) {
    UserRecord& user = UserDBManager::user->Current();
    // Cleared and saved on opening rather than on answering, so it stays cleared even if no button
    // is pressed.
    user.isShowRateDialog = false;
    user.TrySave();
  }
  currentRate = -1;
  // Index -1 goes through the click path to disable the rate button and empty every star.
  OnStarClick(-1);
}

void RateUsWidget::OnStarClick(int starIndex) {
  if (GameObject* o = buttonRate.get())
    if (auto* button = o->GetComponent<Button>()) button->interactable = starIndex >= 0;
  currentRate = starIndex;
  // Fills every star up to the chosen one: index 2 lights stars 0, 1 and 2.
  for (size_t k = 0; k < stars.size(); ++k)
    if (GameObject* star = stars[k].get()) star->SetActive(starIndex >= static_cast<int>(k));
}

std::string RateUsWidget::ShowReason() {
  int completed = UserDBManager::userCompleteLevel ? UserDBManager::userCompleteLevel->Count() : 0;
  return Format("after_{0}_levels", completed);
}

void RateUsWidget::OnRateUsClick() {
  PlayTap();
  // Adding 1 turns the index into a star count, which leaves 0 free for OnExitClick to report a
  // dismissal.
  Analytics::AnalyticsService::RateUs(ShowReason(), currentRate + 1);
  if (UserDBManager::user) {
    UserRecord& user = UserDBManager::user->Current();
    user.isRateGame = true;
    user.TrySave();
  }
  // The choice goes with the routine: it runs after the dialog is hidden, on the routine host.
  RoutineHost::Start(RedirectWithDelay(this, currentRate));
  gameObject()->SetActive(false);
}

void RateUsWidget::OnExitClick() {
  PlayTap();
  Analytics::AnalyticsService::RateUs(ShowReason(), 0);
  gameObject()->SetActive(false);
}

std::string RateUsWidget::StoreAddress() { return "market://details?id=" + Platform::Device().AppIdentifier(); }

void RateUsWidget::RedirectToStore() { Platform::Urls().Open(StoreAddress()); }

void RateUsWidget::Describe(Fields<RateUsWidget> f) {
  f("stars", &RateUsWidget::stars)("currentRate", &RateUsWidget::currentRate)("buttonRate", &RateUsWidget::buttonRate);
  f.method("OnStarClick", &RateUsWidget::OnStarClick);
  f.method("OnRateUsClick", &RateUsWidget::OnRateUsClick);
  f.method("OnExitClick", &RateUsWidget::OnExitClick);
}

void Star::Init(bool isActive, float) {
  if (GameObject* o = active.get()) o->SetActive(isActive);
  if (GameObject* o = deactive.get()) o->SetActive(!isActive);
}
