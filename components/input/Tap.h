#pragma once
// The tap trigger. Plain mode: a press completes it. Drag mode (the object can also be dragged,
// turned, pinched, swiped or held): the press marks it pressed, and a release completes it only
// if the object did not move, turn or change scale meanwhile. Options: reset on release
// (useUnTap), toggle (switcher), press by sliding onto it (useEnter), raise while pressed
// (moveToTop), a vibration pulse, and forwarding to a drag on another object.

#include "engine/input/EventSystem.h"
#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class TapAndMove;
class Hold;
class SpriteRenderer;
class BaseLevel;

class Tap : public BaseTrigger,
            public IPointerDownHandler,
            public IPointerUpHandler,
            public IPointerExitHandler,
            public IPointerEnterHandler {
 public:
  bool useUnTap = false;
  bool useEnter = false;
  bool disableTap = false;
  bool disableExit = false;
  bool disableMultyTap = false;
  bool disableCompleteAfterExit = false;
  bool unBlockTapAndMoveOnTap = false;
  bool moveToTop = false;
  bool resetOnDisable = false;
  bool switcher = false;
  bool defaultSwitcherState = false;
  bool disableCheckPositionOnUntup = false;
  bool vibrateOnTap = false;
  Ref<TapAndMove> sendEventsToTapAndMove;

  Event<> onPointerUp;  // at the end of every release

  bool Pressed() const { return _pressed; }
  bool Moved() const { return _objectMoved; }

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;

  static void Describe(Fields<Tap> f);

 private:
  void OnHold();
  /// With disableMultyTap and two or more touches: refuses the press.
  bool RefuseMultiTouch();
  /// The steps a press and a slide-on share: toggle a switcher, raise, complete in plain mode;
  /// true when drag mode goes on.
  bool BeginPress(PointerEventData& e);
  bool LevelEnded() const;
  void RaiseToTop();
  void RestoreLayer();
  Routine WaitForReturningAndMoveToDefaultLayer();

  bool _tapAndMoveMode = false;
  bool _pressed = false;
  bool _objectMoved = false;
  Vector3 _position;
  float _angle = 0;
  Vector3 _scale;
  Ref<BaseLevel> _baseLevel;
  Ref<Hold> _hold;
  int64_t _tapFrame = -1;
  Ref<SpriteRenderer> _spriteRenderer;
  std::string _sortingLayer;
};
