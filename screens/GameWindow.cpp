/*
 * Runs the game screen around a level: its labels and buttons, the level end, error marks, hints,
 * skips and keys. StartUp subscribes to the controller and the key count, then loads the first
 * level; from there the controller's events drive the window. A load passes through
 * OnLevelBeginLoad, which clears the old level, and then OnLevelLoaded or OnLevelLoadError. A win
 * starts the ShowCompleteWidget routine, which moves the position on, and the next-level button
 * loads it. Hints and skips are paid for with keys or a video, whose reward comes back through
 * Callback.
 */
#include "screens/GameWindow.h"

#include <cmath>

#include "components/controls/StandartControls.h"
#include "components/effects/VibrationPulse.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/input/Input.h"
#include "foundation/AudioSettings.h"
#include "foundation/Format.h"
#include "foundation/GameSettings.h"
#include "foundation/LocaleService.h"
#include "foundation/URandom.h"
#include "game/BaseLevel.h"
#include "game/BaseTrigger.h"
#include "game/GameController.h"
#include "monetization/AdsManager.h"
#include "monetization/AnalyticsService.h"
#include "screens/CollectionScroller.h"
#include "screens/ErrorWidget.h"
#include "screens/HintWidget.h"
#include "screens/NeedMoreKeysWidget.h"
#include "screens/PreCompleteWidget.h"
#include "screens/ScreenSounds.h"
#include "screens/SettingsWindow.h"
#include "screens/SkipLevelWidget.h"
#include "screens/DailyRewardWidget.h"
#include "screens/IQRank.h"
#include "screens/MenuWindow.h"
#include "screens/WindowManager.h"
#include "storage/UserDBManager.h"

using Core::Services::LocaleService;

namespace {
void ReloadLevelList(GameWindow* window) {
  // StartUp hides the list panel, so the search is passed true to reach a scroller under an
  // inactive object.
  if (auto* scroller = window->GetComponentInChildren<CollectionScroller>(true)) scroller->LoadData();
}
}  // namespace

void GameWindow::Start() { StartRoutine(StartUp()); }

Routine GameWindow::StartUp() {
  // Without a profile nothing is subscribed and no level is loaded.
  if (!UserDBManager::user) co_return;
  if (StandartControls* controls = standartControls.get()) controls->HideAll();
  for (GameObject* o : {levelListWidget.get(), rateUsWidget.get()})
    if (o) o->SetActive(false);
  if (DailyRewardWidget* daily = dailyRewardWidget.get()) daily->gameObject()->SetActive(false);

  // The subscriptions come before LoadCurrentLevel below, or the events of the first load would be
  // missed.
  UserDBManager::user->onChangeKeyCount.Add(this, &GameWindow::OnChangeKeyCount);
  GameController* controller = GameController::instance.get();
  if (controller) {
    controller->onLevelComplete.Add(this, &GameWindow::OnLevelComplete);
    controller->onLevelBeginLoad.Add(this, &GameWindow::OnLevelBeginLoad);
    controller->onLevelLoaded.Add(this, &GameWindow::OnLevelLoaded);
    // The key display also depends on whether help was bought for the current level, so it is
    // refreshed on each load as well as on a change of keys.
    controller->onLevelLoaded.Add(this, &GameWindow::OnChangeKeyCount);
    controller->onError.Add(this, &GameWindow::ShowError);
    controller->onLevelLoadError.Add(this, &GameWindow::OnLevelLoadError);
    controller->onSetTopPanelActive.Add(this, &GameWindow::SetTopPanelActive);
  }
  co_await NextFrame{};
  // The controller is fetched again because it may have gone during the frame's wait.
  if (GameController* c = GameController::instance.get()) c->LoadCurrentLevel();
  ReloadLevelList(this);
  OnChangeKeyCount();
  CreateErrorMarks();
}

// Kept each frame so that ShowErrorWithDelay can place a mark where the pointer was last seen.
void GameWindow::Update() { lastTouchPosition = Input::mousePosition(); }

void GameWindow::OnDestroy() {
  if (UserDBManager::user) UserDBManager::user->onChangeKeyCount.Remove(this, &GameWindow::OnChangeKeyCount);
}

void GameWindow::ActivateWhiteShroud() {
  if (CanvasGroup* shroud = whiteShroud.get()) {
    shroud->alpha = 1;
    shroud->gameObject()->SetActive(true);
  }
}

// Fades the shroud by hideWhiteShroudSpeed a second: at speed 2, a full alpha of 1 is gone in half
// a second. The shroud is looked up anew each frame, since it can be destroyed between two steps.
Routine GameWindow::HideWhiteShroud() {
  co_await NextFrame{};
  for (;;) {
    CanvasGroup* shroud = whiteShroud.get();
    if (!shroud) co_return;
    if (shroud->alpha <= 0) {
      shroud->gameObject()->SetActive(false);
      co_return;
    }
    shroud->alpha = std::max(0.0f, shroud->alpha - Time::deltaTime * hideWhiteShroudSpeed);
    co_await NextFrame{};
  }
}

void GameWindow::ClearLevel() {
  // Listeners are told first, while the objects of the old level are still in the container.
  if (GameController* c = GameController::instance.get()) c->onLevelClear.Invoke();
  GameController::DestroyChildren(levelContainer.get());
}

void GameWindow::OnLevelBeginLoad() {
  // A level picked from the list during the level end: the old sequence must neither advance
  // the position nor show the complete panel over the new level.
  StopRoutine(_completeRoutine);
  _completeRoutine = {};
  ClearLevel();
  if (auto* w = preCompleteWidget.get()) w->gameObject()->SetActive(false);
  for (GameObject* o : {completeWidget.get(), levelListWidget.get()})
    if (o) o->SetActive(false);
  if (ParticleSystem* p = winnerParticleSystem.get()) p->gameObject()->SetActive(false);
}

// Brings the labels and buttons in line with the level just loaded. The labels show _levelIndex,
// while help and hint texts are looked up by LevelIndex(); the two must not be swapped.
void GameWindow::OnLevelLoaded() {
  GameController* c = GameController::instance.get();
  if (!c) return;
  if (TextLabel* t = currentLongLevelText.get()) {
    GameSettings::ApplyFontStyle(t, true, false);
    t->SetText(std::to_string(c->_levelIndex));
    // OnLevelLoadError hides this label, so a later good load has to show it again.
    t->gameObject()->SetActive(true);
  }
  if (TextLabel* t = currentWinLevelText.get())
    t->SetText(Format(LocaleService::Instance().GetString("level_passed"), c->_levelIndex));
  // This must come before the skip button, which reads whether the hint button is active.
  if (GameObject* hint = hintObject.get()) hint->SetActive(IsHintPresentInLevel());
  if (GameObject* skip = buttonSkip.get()) {
    bool bought = UserDBManager::userHelpLevel && UserDBManager::userHelpLevel->GetHelp(c->LevelIndex()) > 0;
    // Where a hint exists, skipping is offered only once help has been bought for the level; where
    // none exists, it is offered at once.
    skip->SetActive(bought || !(hintObject && hintObject->activeSelf()));
  }
  // SetTopPanelActive may have left the panel deaf to touches during the last level.
  if (CanvasGroup* panel = topPanelGraphicRaycaster.get()) panel->blocksRaycasts = true;
  if (CanvasGroup* shroud = whiteShroud.get(); shroud && shroud->gameObject()->activeSelf())
    StartRoutine(HideWhiteShroud());
}

void GameWindow::OnLevelLoadError() {
  // The fallback level has no number, nothing to hint and nothing to skip: the number's badge
  // and both buttons go, rather than stand empty or do nothing.
  if (TextLabel* t = currentLongLevelText.get()) {
    t->SetText("");
    t->gameObject()->SetActive(false);
  }
  for (GameObject* button : {hintObject.get(), buttonSkip.get()})
    if (button) button->SetActive(false);
  if (CanvasGroup* shroud = whiteShroud.get(); shroud && shroud->gameObject()->activeSelf())
    StartRoutine(HideWhiteShroud());
}

// A level counts as having a hint when it has a hint picture, a text for this platform or a
// general text. For level 12 the ids tried are level_hint_12_android and then level_hint_12.
bool GameWindow::IsHintPresentInLevel() {
  GameController* c = GameController::instance.get();
  if (!c) return false;
  if (BaseLevel* level = c->currentLevel.get(); level && level->hintSprite) return true;
  LocaleService& locale = LocaleService::Instance();
  if (locale.IsContainsLocale(Format("level_hint_{0}_{1}", c->LevelIndex(), "android"))) return true;
  return locale.IsContainsLocale(Format("level_hint_{0}", c->LevelIndex()));
}

void GameWindow::SetTopPanelActive(bool value) {
  if (CanvasGroup* panel = topPanelGraphicRaycaster.get()) panel->blocksRaycasts = value;
}

void GameWindow::OnButtonResetClicked() {
  GameController* c = GameController::instance.get();
  BaseLevel* level = c ? c->currentLevel.get() : nullptr;
  // Once the level is complete its end sequence is running, and a restart would cut that off.
  if (!c || (level && level->complete)) return;
  PlayTap();
  // Reported before the reload, while the controller still holds the attempt that is being given
  // up.
  c->ReportLevelFinish(0, 0, "restart");
  if (level) level->restarting = true;
  c->LoadCurrentLevel();
}

// Toggles the list and hides the level while the list is open. The level is the first child of the
// container.
void GameWindow::OnButtonShowLevelsClicked() {
  PlayTap();
  GameObject* list = levelListWidget.get();
  if (!list) return;
  list->SetActive(!list->activeSelf());
  if (Transform* container = levelContainer.get(); container && container->childCount() > 0)
    container->GetChild(0)->gameObject()->SetActive(!list->activeSelf());
  if (list->activeSelf()) return;
  GameController* c = GameController::instance.get();
  GameSettings* settings = GameSettings::Instance();
  // On closing the list, a position past the end of the play order goes back to the first level.
  // With 100 levels, position 101 loads level 1 and position 100 stays as it is.
  if (c && settings && c->_levelIndex > static_cast<int>(settings->levelOrders.size())) c->LoadLevel(1);
}

void GameWindow::OnButtonSettings() {
  PlayTap();
  WindowManager::ShowWindow<SettingsWindow>(true, false);
}

void GameWindow::OnButtonMenuClicked() {
  PlayTap();
  WindowManager::ShowWindow<MenuWindow>(true, false);
}

bool GameWindow::AnyWidgetActive() const {
  auto active = [](const GameObject* o) { return o && o->activeSelf(); };
  // Tests the component for null first, so an unassigned widget counts as not active.
  auto activeOf = [&](const Component* c) { return c && active(c->gameObject()); };
  return active(completeWidget.get()) || activeOf(dailyRewardWidget.get()) || activeOf(getMoreKeysWidget.get()) ||
         active(levelListWidget.get()) || activeOf(hintWidget.get()) || activeOf(bigPicHintWidget.get()) ||
         active(rateUsWidget.get()) || active(adNotReadyWidget.get());
}

// ---- the level end ----

void GameWindow::OnLevelComplete() {
  GameController* c = GameController::instance.get();
  if (!c) return;
  // The time is rounded to whole seconds, so 12.6 is reported as 13. The first argument is 1 for a
  // win; restarts and skips pass 0.
  c->ReportLevelFinish(1, static_cast<int>(std::lround(c->gameTime)), "win");
  // The handle is kept so that OnLevelBeginLoad can stop the sequence.
  _completeRoutine = StartRoutine(ShowCompleteWidget());
  ReloadLevelList(this);
}

namespace {
// Days from `then` to `today` by day of the year, in 0..364 (leap days are not corrected).
int DayOfYearDistance(const DateTime& then, const DateTime& today) {
  // Across a new year the difference is negative: from day 365 to day 1 it is -364, and adding 365
  // gives 1.
  int d = today.DayOfYear() - then.DayOfYear();
  while (d < 0) d += 365;
  return d;
}
}  // namespace

// The offer can come at each fifth completed level until the game is rated. The first is made
// whatever the date. A repeat needs a later day than the last offer and a profile no more than a
// day old by day of the year: created and first offered on 10 January, it can return on the 11th
// but not on the 12th.
bool GameWindow::IsRateUsOfferDue(int completedLevels, bool rated, const DateTime& lastOffer, const DateTime& created,
                                  const DateTime& today) {
  if (completedLevels < 1 || completedLevels % 5 != 0 || rated) return false;
  if (lastOffer == DateTime::MinValue()) return true;
  return DayOfYearDistance(lastOffer, today) >= 1 && DayOfYearDistance(created, today) <= 1;
}

// Plays the level end in timed steps: the flash, then the panel with its particles, then perhaps
// the rating offer, and last the next-level button. Each wait is a point where OnLevelBeginLoad
// can stop it, so objects are fetched again after a wait.
Routine GameWindow::ShowCompleteWidget() {
  GameObject* next = buttonNextLevel.get();
  GameObject* ad = buttonWatchAd.get();
  if (next) next->SetActive(false);
  if (ad) ad->SetActive(false);
  // The two buttons trade places at random, and only when both of them and both anchors are set;
  // otherwise they stay where they are.
  if (leftButtonPosition && next && ad && rightButtonPosition) {
    bool nextOnLeft = URandom::core().value() <= 0.5f;
    next->transform()->SetPosition((nextOnLeft ? leftButtonPosition : rightButtonPosition)->position());
    ad->transform()->SetPosition((nextOnLeft ? rightButtonPosition : leftButtonPosition)->position());
  }
  co_await Seconds{delayToPreComplete};

  PlayScreenSound(SoundTypes::PreComplete);
  if (PreCompleteWidget* flash = preCompleteWidget.get()) flash->Init();
  co_await Seconds{delayToComplete};

  PlayScreenSound(SoundTypes::Victory);
  if (GameObject* panel = completeWidget.get()) panel->SetActive(true);
  // The position moves on here, when the panel appears, and not at the button press. A level
  // picked before this point stops the routine and leaves the position alone.
  if (GameController* c = GameController::instance.get()) c->NextLevel();
  if (ParticleSystem* particles = winnerParticleSystem.get()) {
    particles->gameObject()->SetActive(true);
    particles->Play(true);
  }

  if (UserDBManager::user && UserDBManager::userCompleteLevel) {
    UserRecord& user = UserDBManager::user->Current();
    if (IsRateUsOfferDue(UserDBManager::userCompleteLevel->Count(), user.isRateGame, user.showRateUsDateTime,
                         user.tableCreateTime, DateTime::Now())) {
      ShowRateUsWidget();
      // Holds the sequence until the dialog is closed or gone, so the next-level button does not
      // appear behind it.
      while (GameObject* dialog = rateUsWidget.get()) {
        if (!dialog->activeSelf()) break;
        co_await NextFrame{};
      }
    }
  }
  co_await Seconds{delayToAds};
  co_await Seconds{0.5f};
  if (GameObject* button = buttonNextLevel.get()) button->SetActive(true);
}

void GameWindow::OnButtonNextLevelClicked() {
  PlayTap();
  // ShowCompleteWidget has already called NextLevel, so calling it here too would pass over a
  // level.
  if (GameController* c = GameController::instance.get()) c->LoadCurrentLevel();
}

void GameWindow::ShowRateUsWidget() {
  if (UserDBManager::user) {
    UserRecord& user = UserDBManager::user->Current();
    // The date is stored when the dialog is shown, whatever the player answers, and
    // IsRateUsOfferDue counts from it.
    user.showRateUsDateTime = DateTime::Now().Date();
    user.TrySave();
  }
  if (GameObject* dialog = rateUsWidget.get()) dialog->SetActive(true);
}

void GameWindow::HideRateUsWidget() {
  if (GameObject* dialog = rateUsWidget.get()) dialog->SetActive(false);
}

// ---- error marks ----

void GameWindow::CreateErrorMarks() {
  _errorWidgetBuffer.assign(kErrorMarkCount, nullptr);
  ErrorWidget* original = errorWidget.get();
  if (!original) return;
  for (auto& slot : _errorWidgetBuffer) {
    ErrorWidget* mark = Instantiate(original, errorContainer.get());
    mark->gameObject()->SetActive(false);
    slot = mark;
  }
}

void GameWindow::ShowError() { StartRoutine(ShowErrorWithDelay()); }

Routine GameWindow::ShowErrorWithDelay() {
  // The flag for the screen centre is read after this wait, so it still counts when it is set
  // later in the same frame as the error.
  co_await NextFrame{};
  PlayScreenSound(SoundTypes::ErrorElement);
  VibrationPulse();
  // Marks are taken in turn, so errors in quick succession overlap instead of cutting each other
  // off; after the last slot the index returns to 0.
  _errorWigetIndex = (_errorWigetIndex + 1) % kErrorMarkCount;
  // An error can arrive before CreateErrorMarks has run, when the buffer is still empty.
  ErrorWidget* mark = static_cast<size_t>(_errorWigetIndex) < _errorWidgetBuffer.size()
                          ? _errorWidgetBuffer[static_cast<size_t>(_errorWigetIndex)].get()
                          : nullptr;
  auto shown = [](const auto& control) { return control && control->gameObject()->activeSelf(); };
  const StandartControls* controls = standartControls.get();
  // While one of these answer controls is on screen, the touch was most likely on the control and
  // not on the picture, so the mark is not moved to it.
  const bool controlShown = controls && (shown(controls->answerGrid) || shown(controls->counter) ||
                                         shown(controls->inputAnswerField) || shown(controls->startButton) ||
                                         shown(controls->leftRightJoystick) || shown(controls->crossJoystick));
  if (mark && !showErrorOnScreenCenter && !controlShown)
    if (Camera* camera = Camera::main()) {
      Vector3 at = camera->ScreenToWorldPoint(lastTouchPosition);
      // The converted point takes its depth from the camera, so it is put back on the plane z = 0.
      at.z = 0;
      mark->transform()->SetPosition(at);
    }
  // The request for the centre holds for one error only.
  showErrorOnScreenCenter = false;
  if (mark) mark->Init();
}

// ---- keys, hints and skips ----

namespace {
int HelpOf(int levelNumber) {
  return UserDBManager::userHelpLevel ? UserDBManager::userHelpLevel->GetHelp(levelNumber) : 0;
}

int Keys() { return UserDBManager::user ? UserDBManager::user->Current().keyCount.GetValue() : 0; }

BaseLevel* CurrentLevel() {
  GameController* c = GameController::instance.get();
  return c ? c->currentLevel.get() : nullptr;
}

bool LevelComplete() {
  BaseLevel* level = CurrentLevel();
  return level && level->complete;
}

bool VideoReady() {
  AdsManager* ads = AdsManager::Instance.get();
  return ads && ads->IsRewardVideoReady();
}

bool ShowVideo(const std::string& placement, std::function<void()> onReward) {
  AdsManager* ads = AdsManager::Instance.get();
  return ads && ads->ShowVideo(true, placement, std::move(onReward));
}

// Reads one number from the settings by member pointer, with a fallback for when there are no
// settings.
int Setting(int GameSettings::*field, int fallback) {
  GameSettings* settings = GameSettings::Instance();
  return settings ? settings->*field : fallback;
}

// The text of `id` when the current language has it, else empty.
std::string OptionalText(const std::string& id) {
  LocaleService& locale = LocaleService::Instance();
  return locale.IsContainsLocale(id) ? locale.GetString(id) : std::string();
}
}  // namespace

// Wraps a method for a popup or a video that may answer after the window has gone: the Ref is
// checked at the call, and nothing happens if it is empty.
std::function<void()> GameWindow::Callback(void (GameWindow::*method)()) {
  return [window = Ref<GameWindow>(this), method] {
    if (GameWindow* w = window.get()) (w->*method)();
  };
}

void GameWindow::OnChangeKeyCount() {
  if (!UserDBManager::user) return;
  const int keys = Keys();
  TextLabel* label = keyCountText.get();
  GameObject* icon = iconWatchedAd.get();
  // With keys in hand the count is shown. With none, the video icon takes its place, unless help
  // for this level is already bought and needs no key.
  if (keys > 0) {
    if (label) {
      label->SetText(std::to_string(keys));
      label->gameObject()->SetActive(true);
    }
    if (icon) icon->SetActive(false);
  } else {
    GameController* c = GameController::instance.get();
    if (icon) icon->SetActive(HelpOf(c ? c->LevelIndex() : 0) == 0);
    if (label) label->gameObject()->SetActive(false);
  }
}

// Opens the hint of the current level, or a video when the player cannot pay for it. Texts for
// this platform are preferred to the general ones, and each of the two texts falls back by itself.
void GameWindow::OnShowHintButtonClicked() {
  GameController* c = GameController::instance.get();
  BaseLevel* level = CurrentLevel();
  if (!c || !level || level->complete || !level->finalTrigger) return;
  PlayTap();
  const int n = c->LevelIndex();
  std::string hint = OptionalText(Format("level_hint_{0}_{1}", n, "android"));
  std::string hint2 = OptionalText(Format("level_hint_{0}_second_{1}", n, "android"));
  // Neither form of the first text: an empty text, never the localisation's error text.
  if (hint.empty()) hint = OptionalText(Format("level_hint_{0}", n));
  if (hint2.empty()) hint2 = OptionalText(Format("level_hint_{0}_second", n));

  const int cost = Setting(&GameSettings::hintCostInKeys, 1);
  // Help already bought opens the popup whatever the key count. Otherwise, with a cost of 2 and 1
  // key, the video is offered instead.
  if (HelpOf(n) == 0 && Keys() < cost) {
    ShowHintVideoAd();
    return;
  }
  // A hint with a picture needs the large popup; the text goes to either one.
  HintWidget* popup = level->hintSprite ? bigPicHintWidget.get() : hintWidget.get();
  if (popup) popup->Show(cost, hint, hint2, level->hintSprite, level->secondHintSprite);
  if (GameObject* skip = buttonSkip.get()) skip->SetActive(HelpOf(n) > 0);
}

void GameWindow::ShowHintVideoAd() {
  if (!VideoReady()) {
    ShowAdNotReadyWidget();
    return;
  }
  ShowVideo("add_key_hint", Callback(&GameWindow::OnVideoRewardedAndShowHint));
}

// Adds the earned keys and then repeats the button press, which now checks the new balance. With 0
// keys, a cost of 1 and a reward of 1, the popup opens; if the balance is still short, the player
// is sent to a video again.
void GameWindow::OnVideoRewardedAndShowHint() {
  if (UserDBManager::user) UserDBManager::user->AddKey(Setting(&GameSettings::addKeyForReward, 1));
  OnShowHintButtonClicked();
  GameController* c = GameController::instance.get();
  if (GameObject* skip = buttonSkip.get(); skip && c) skip->SetActive(HelpOf(c->LevelIndex()) > 0);
}

void GameWindow::OnShowAdButtonClicked() {
  if (LevelComplete()) return;
  PlayTap();
  // The popup is handed ShowHintVideoAd, so a video watched from there leads on to the hint.
  if (NeedMoreKeysWidget* popup = getMoreKeysWidget.get()) popup->Show(Callback(&GameWindow::ShowHintVideoAd));
}

void GameWindow::OnButtonShowRewardVideoForKeys() {
  PlayTap();
  // The button goes only when the video was really started, so a failed attempt can be repeated.
  if (ShowVideo("add_key_after_level", Callback(&GameWindow::OnVideoRewarded)))
    if (GameObject* button = buttonWatchAd.get()) button->SetActive(false);
}

void GameWindow::OnVideoRewarded() { AddKey(Setting(&GameSettings::addKeyForReward, 1)); }

void GameWindow::AddKey(int count) {
  if (UserDBManager::user) UserDBManager::user->AddKey(count);
}

void GameWindow::AddKeyAndShowHint(int count) {
  AddKey(count);
  OnShowHintButtonClicked();
}

void GameWindow::OnButtonSkipClicked() {
  if (LevelComplete()) return;
  PlayTap();
  if (!VideoReady()) {
    ShowAdNotReadyWidget();
    return;
  }
  ShowVideo("skip_level", Callback(&GameWindow::OnSkipLevelAfterAd));
}

void GameWindow::OnSkipLevelAfterAd() {
  GameController* c = GameController::instance.get();
  if (!c) return;
  if (UserDBManager::user) {
    UserRecord& user = UserDBManager::user->Current();
    // Only a skip at the front of the player's progress raises the count. With 4 completed,
    // skipping level 5 makes it 5, while skipping level 3 again leaves it at 4.
    if (user.levelCompleteCount.GetValue() < c->_levelIndex) {
      user.levelCompleteCount.SetValue(user.levelCompleteCount.GetValue() + 1);
      user.TrySave();
      Analytics::AnalyticsService::LevelCompleteCount(user.levelCompleteCount.GetValue());
    }
  }
  ReloadLevelList(this);
  // Both reports must come before NextLevel, since they describe the level being left.
  Analytics::AnalyticsService::LevelSkip("normal", c->LevelName());
  c->ReportLevelFinish(0, 0, "skip");
  c->NextLevel();
  c->LoadCurrentLevel();
}

void GameWindow::OnConfirmSkipLevel() {
  if (!UserDBManager::user) return;
  // The skip goes ahead only when RemoveKey reports success; otherwise a popup offers a video.
  if (!UserDBManager::user->RemoveKey(Setting(&GameSettings::skipCostInKeys, 2))) {
    if (NeedMoreKeysWidget* popup = needMoreKeysWidget.get()) popup->Show(Callback(&GameWindow::ShowLevelSkipVideoAd));
    return;
  }
  OnSkipLevelAfterAd();
}

// The reward here only adds keys; the player has to confirm the skip again.
void GameWindow::ShowLevelSkipVideoAd() { ShowVideo("add_key_level_skip", Callback(&GameWindow::OnVideoRewarded)); }

void GameWindow::ShowAdNotReadyWidget() {
  if (GameObject* popup = adNotReadyWidget.get()) popup->SetActive(true);
}

void GameWindow::CloseAdNotReadyWidget() {
  if (GameObject* popup = adNotReadyWidget.get()) popup->SetActive(false);
}

// Ties names to the fields and to the methods that can be called by name. Handlers reached through
// controller events or Callback, such as OnLevelLoaded and OnVideoRewarded, need no entry. A
// renamed member should keep its string, or whatever refers to the old name will no longer find
// it.
void GameWindow::Describe(Fields<GameWindow> f) {
  BaseWindow::Describe(f);
  f("levelContainer", &GameWindow::levelContainer)("preCompleteWidget", &GameWindow::preCompleteWidget);
  f("completeWidget", &GameWindow::completeWidget)("delayToPreComplete", &GameWindow::delayToPreComplete);
  f("delayToComplete", &GameWindow::delayToComplete)("delayToAds", &GameWindow::delayToAds);
  f("buttonNextLevel", &GameWindow::buttonNextLevel)("buttonWatchAd", &GameWindow::buttonWatchAd);
  f("iconWatchedAd", &GameWindow::iconWatchedAd)("leftButtonPosition", &GameWindow::leftButtonPosition);
  f("rightButtonPosition", &GameWindow::rightButtonPosition)("keyCountText", &GameWindow::keyCountText);
  f("levelListWidget", &GameWindow::levelListWidget)("standartControls", &GameWindow::standartControls);
  f("errorWidget", &GameWindow::errorWidget)("errorContainer", &GameWindow::errorContainer);
  f("winnerParticleSystem", &GameWindow::winnerParticleSystem);
  f("topPanelGraphicRaycaster", &GameWindow::topPanelGraphicRaycaster);
  f("currentLongLevelText", &GameWindow::currentLongLevelText)("currentWinLevelText", &GameWindow::currentWinLevelText);
  f("skipLevelWidget", &GameWindow::skipLevelWidget)("hintWidget", &GameWindow::hintWidget);
  f("bigPicHintWidget", &GameWindow::bigPicHintWidget)("needMoreKeysWidget", &GameWindow::needMoreKeysWidget);
  f("getMoreKeysWidget", &GameWindow::getMoreKeysWidget)("dailyRewardWidget", &GameWindow::dailyRewardWidget);
  f("rateUsWidget", &GameWindow::rateUsWidget)("adNotReadyWidget", &GameWindow::adNotReadyWidget);
  f("hintObject", &GameWindow::hintObject)("whiteShroud", &GameWindow::whiteShroud);
  f("hideWhiteShroudSpeed", &GameWindow::hideWhiteShroudSpeed)("iQLevelPresenter", &GameWindow::iQLevelPresenter);
  f("iQLevelResultPopUp", &GameWindow::iQLevelResultPopUp)("buttonSkip", &GameWindow::buttonSkip);
  f.method("OnButtonResetClicked", &GameWindow::OnButtonResetClicked);
  f.method("OnButtonShowLevelsClicked", &GameWindow::OnButtonShowLevelsClicked);
  f.method("OnButtonSettings", &GameWindow::OnButtonSettings);
  f.method("OnButtonMenuClicked", &GameWindow::OnButtonMenuClicked);
  f.method("OnButtonNextLevelClicked", &GameWindow::OnButtonNextLevelClicked);
  f.method("HideRateUsWidget", &GameWindow::HideRateUsWidget);
  f.method("OnShowHintButtonClicked", &GameWindow::OnShowHintButtonClicked);
  f.method("OnShowAdButtonClicked", &GameWindow::OnShowAdButtonClicked);
  f.method("OnButtonShowRewardVideoForKeys", &GameWindow::OnButtonShowRewardVideoForKeys);
  f.method("AddKey", &GameWindow::AddKey);
  f.method("AddKeyAndShowHint", &GameWindow::AddKeyAndShowHint);
  f.method("OnButtonSkipClicked", &GameWindow::OnButtonSkipClicked);
  f.method("OnConfirmSkipLevel", &GameWindow::OnConfirmSkipLevel);
  f.method("ShowLevelSkipVideoAd", &GameWindow::ShowLevelSkipVideoAd);
  f.method("ShowAdNotReadyWidget", &GameWindow::ShowAdNotReadyWidget);
  f.method("CloseAdNotReadyWidget", &GameWindow::CloseAdNotReadyWidget);
}
