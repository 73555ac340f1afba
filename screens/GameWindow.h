#pragma once
// The game screen: the top panel (level number, hint, skip, restart, level list, settings, key
// counter), the container of the level's screen-space parts, the control panel levels borrow,
// the level-end panels, the error marks and the popups of the keys economy. It starts the first
// level, clears the old level's parts when a level begins to load, prepares the top panel when
// one has loaded, fades the white shroud that hides the first load, and runs the level end.

#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "foundation/DateTime.h"
#include "screens/BaseWindow.h"

class CanvasGroup;
class ParticleSystem;
class TextLabel;

class PreCompleteWidget;
class ErrorWidget;
class SkipLevelWidget;
class HintWidget;
class NeedMoreKeysWidget;
class DailyRewardWidget;
class StandartControls;
class IQLevelPresenter;
class IQLevelPopup;

class GameWindow : public BaseWindow {
 public:
  Ref<Transform> levelContainer;
  Ref<PreCompleteWidget> preCompleteWidget;
  Ref<GameObject> completeWidget;
  float delayToPreComplete = 1;
  float delayToComplete = 1;
  float delayToAds = 1;
  Ref<GameObject> buttonNextLevel;
  Ref<GameObject> buttonWatchAd;
  Ref<GameObject> iconWatchedAd;
  Ref<Transform> leftButtonPosition;
  Ref<Transform> rightButtonPosition;
  Ref<TextLabel> keyCountText;
  Ref<GameObject> levelListWidget;
  Ref<StandartControls> standartControls;
  Ref<ErrorWidget> errorWidget;
  Ref<Transform> errorContainer;
  std::vector<Ref<ErrorWidget>> _errorWidgetBuffer;
  int _errorWigetIndex = 0;
  Ref<ParticleSystem> winnerParticleSystem;
  // The top panel's input receiver: a canvas group whose blocksRaycasts switches the panel's
  // touches off and on (hits are cast over every canvas at once here).
  Ref<CanvasGroup> topPanelGraphicRaycaster;
  Ref<TextLabel> currentLongLevelText;
  Ref<TextLabel> currentWinLevelText;
  Ref<SkipLevelWidget> skipLevelWidget;
  Ref<HintWidget> hintWidget;
  Ref<HintWidget> bigPicHintWidget;
  Ref<NeedMoreKeysWidget> needMoreKeysWidget;
  Ref<NeedMoreKeysWidget> getMoreKeysWidget;
  Ref<DailyRewardWidget> dailyRewardWidget;
  Ref<GameObject> rateUsWidget;
  static inline Vector3 lastTouchPosition;  // pointer position of the last frame, screen pixels
  static inline bool showErrorOnScreenCenter = false;
  Ref<GameObject> adNotReadyWidget;
  Ref<GameObject> hintObject;
  Ref<CanvasGroup> whiteShroud;
  float hideWhiteShroudSpeed = 5;  // alpha per second
  Ref<IQLevelPresenter> iQLevelPresenter;
  Ref<IQLevelPopup> iQLevelResultPopUp;
  Ref<GameObject> buttonSkip;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ActivateWhiteShroud();
  void ClearLevel();
  void OnLevelBeginLoad();
  void OnLevelLoaded();
  void OnLevelLoadError();
  bool IsHintPresentInLevel();
  void SetTopPanelActive(bool value);
  void OnButtonResetClicked();
  void OnButtonShowLevelsClicked();
  void OnButtonSettings();
  void OnButtonMenuClicked();
  bool AnyWidgetActive() const;

  // The level end: reported, then a timed sequence on this screen (flash, complete panel, next
  // position, the rate-us offer, the next-level button). A level that begins to load stops it.
  void OnLevelComplete();
  void OnButtonNextLevelClicked();
  void ShowRateUsWidget();
  void HideRateUsWidget();
  /// The offer rule: every fifth completed level while the player has not rated, the first time
  /// at once, later on another day than the last offer and only for a profile made today or the
  /// day before (days counted by day of the year, modulo 365).
  static bool IsRateUsOfferDue(int completedLevels, bool rated, const DateTime& lastOffer, const DateTime& created,
                               const DateTime& today);

  // Error marks: one frame after each error, a sound, a vibration pulse and the next mark of the
  // ring of 20, at the last touch unless the level asked for marks in place or a control of the
  // panel is showing.
  static constexpr int kErrorMarkCount = 20;
  void ShowError();

  // Keys, hints, skips. Reward callbacks may arrive many frames after the request; they act on
  // the level that is current then, and on nothing once this screen is gone.
  void OnChangeKeyCount();
  void OnShowHintButtonClicked();
  void ShowHintVideoAd();
  void OnVideoRewardedAndShowHint();
  void OnShowAdButtonClicked();
  void OnButtonShowRewardVideoForKeys();
  void OnVideoRewarded();
  void AddKey(int count);
  void AddKeyAndShowHint(int count);
  void OnButtonSkipClicked();
  /// The skip itself: progress, level list, reports, then the next position is loaded.
  void OnSkipLevelAfterAd();
  void OnConfirmSkipLevel();
  void ShowLevelSkipVideoAd();
  void ShowAdNotReadyWidget();
  void CloseAdNotReadyWidget();

  static void Describe(Fields<GameWindow> f);

 private:
  Routine StartUp();
  Routine HideWhiteShroud();
  Routine ShowCompleteWidget();
  Routine ShowErrorWithDelay();
  void CreateErrorMarks();
  /// `method` of this screen as a reward callback that does nothing once the screen is gone.
  std::function<void()> Callback(void (GameWindow::*method)());

  RoutineHandle _completeRoutine;
};
