#pragma once
// The drag: follows one finger and moves its target in the world plane under it. Complete while
// the finger holds it; the release resets it at once, or lets the object glide back to its start
// (returnToStartAfterUntup) and resets it on arrival, so a drag is a pulse for counters. The
// finger must first travel past a small threshold (world units squared) before the object
// follows. Options lock an axis or a slope, keep the object within a radius of its start, call a
// bounds hook, turn the object with a two-finger twist, refuse multi-touch and count a player
// error on release.
//
// The object moves in the late frame update, after every component's frame update, so its place
// for the frame is final when the others have run. Receivers read isTracking, isReturning and set
// isMagneting; a disabled drag gets no frame updates and leaves its object where it is.

#include "engine/core/Routine.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Canvas.h"
#include "game/BaseTrigger.h"

class GestureFingers;

class TapAndMove : public BaseTrigger,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerExitHandler {
 public:
  float _sqrTrashHold = 0.01f;  // squared travel before the object follows, capped at 100
  bool usePointerExit = false;
  bool lockX = false;
  bool lockY = false;
  bool lockAngle = false;
  float lockedAngle = 0;  // degrees: slope of the line the object moves along with lockAngle
  bool disableMultyTap = false;
  bool returnToStartAfterUntup = false;
  float returnSpeed = 10;  // fraction of the way per second
  bool disableReturnAfterLevelComplite = false;
  bool disableReturnOnMagneting = false;
  bool canRotate = false;
  bool useMaxRadius = false;
  float maxRadius = 50;  // in the parent's local units
  bool isTracking = false;
  Vector3 _deltaPosition;    // world touch point minus object position
  Vector3 _startPosition;    // local to the object's parent
  Vector3 _startRotation;    // local angles
  Vector3 deltaStartPosition;
  float swipeThreshold = 0;  // above 0: replaces _sqrTrashHold at start, as a squared travel too
  Vector3 _startTapPosition;  // world touch point of the press
  bool _trashHoldComplete = false;
  Ref<Transform> target;  // the own transform when unset
  bool useMinMaxBounds = false;
  bool errorOnUnTap = false;
  int freeFrame = 0;  // frames spent away from the start since the drag ended
  bool isReturning = false;
  bool isMagneting = false;  // a receiver pulls the object; cleared on press
  Event<> onUpdateBounds;
  Event<> onStartTracking;
  Event<> onStopTracking;

  bool IsTracking() const { return isTracking; }
  Transform* Target() const;

  /// The start-up steps; an overriding Start must call it.
  void Init();
  /// The target's local position plus deltaStartPosition becomes the start.
  void UpdateStartPosition();
  /// Takes effect at the next UpdateStartPosition.
  void SetDeltaStartPosition(Vector3 delta) { deltaStartPosition = delta; }
  /// Ends the current drag: the error routine (errorOnUnTap), then idle, then Reset unless the
  /// object is to glide back first.
  void ClearState();
  void UpdateMinMaxBounds();

  void Start() override;
  virtual void OnGesture(const GestureFingers& fingers);
  void LateUpdate() override;
  virtual void ReturnToStart();
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Describe(Fields<TapAndMove> f);

 protected:
  /// The main camera's world point of the tracked finger (depth 0).
  Vector3 TouchWorldPoint() const;
  bool LevelCompleteOrRestarting();

 private:
  Routine ShowErrorOnUnTap();
  /// The drag step of the late update.
  void Drag();
  /// Keeps the object drawn above the rest of its canvas while it is held or glides back.
  void UpdateRaise();
  bool _gestureSubscribed = false;
  Ref<Canvas> _raisedCanvas;
};
