#pragma once
// Turning and pinching.
//
// - TapAndRotate: a finger dragged around a pivot turns it about the screen axis (world z).
//   Complete while held, reset on release: a pulse per turn. Optional clamp, snapping to steps
//   once let go, and an eased return to the start angle.
// - TapAndRotateX: a lever; the finger's vertical offset from the press point turns the pivot
//   about its horizontal axis (world x), every frame while it is held away from that point.
// - Scaler: a two-finger pinch scales the object toward targetScale and completes on reaching it.
//
// Angles are degrees; finger positions are screen pixels. The pivot's screen point is the main
// camera's view of its world position.

#include "engine/core/Routine.h"
#include "engine/input/EventSystem.h"
#include "game/BaseTrigger.h"

class GestureFingers;
class Reciver;
class TapAndMove;

class TapAndRotate : public BaseTrigger, public IPointerDownHandler, public IPointerUpHandler, public IPointerExitHandler {
 public:
  Ref<Transform> rotateAroundTransform;  // the object that turns; the own transform when unset
  bool usePointerExit = false;
  bool useClamAngle = false;
  bool useClamp180 = false;  // bring the angle into [-180, 180] before clamping
  int minAngle = 0;
  int maxAngle = 0;
  bool returnToStartAfterUntup = false;
  float returnSpeed = 10;  // per second
  float multiply = 1;      // factor on the finger's turn
  bool disableMutyTap = false;
  bool enableStep = false;
  float angleStep = 0;
  bool _isTracking = false;
  Vector3 _lastPosition;  // finger screen position at the press (and, here, of the last frame)
  float _lastDirection = 0;
  float _startAngle = 0;  // world z (world x for TapAndRotateX)
  Event<> onStartTracking;
  Event<> onStopTracking;

  bool IsTracking() const { return _isTracking; }

  void Start() override;
  void Update() override;
  virtual void ReturnToStart();
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) final;

  static void Describe(Fields<TapAndRotate> f);

 protected:
  /// Two or more touches with disableMutyTap: the turn ends without a callback or a reset.
  bool DropOnMultiTouch();
  /// A finger is turning the object: tracked, still down, and the level not won.
  bool Turning();
  /// With useClamAngle: the angle brought into [-180, 180] (useClamp180), then clamped.
  float ClampAngle(float angle) const;
  Transform* Pivot() const;
  /// The finger's bearing around the pivot on the screen, as the turn measures it.
  float FingerDirection() const;
};

class TapAndRotateX : public TapAndRotate {
 public:
  void Start() override;
  void Update() override;
  void ReturnToStart() override;
  static void Describe(Fields<TapAndRotateX> f) { TapAndRotate::Describe(f); }
};

class Scaler : public BaseTrigger {
 public:
  float targetScale = 1;
  bool scaleReciver = false;  // the radii of the receivers among the children follow the scale
  bool disableRaycastTarget = false;
  bool disableComplete = false;
  bool scaleOnlyByX = false;
  bool scaleOnlyByY = false;
  float _minScale = 0;
  float _maxScale = 0;
  Ref<TapAndMove> _tapAndMove;
  std::vector<Ref<Reciver>> _recivers;

  /// The limits are taken again at every enable, from the scale at that moment.
  void OnEnable() override;
  void OnDisable() override;
  void OnGesture(const GestureFingers& fingers);

  static void Describe(Fields<Scaler> f);

 private:
  /// Gives the drag back once the Scaler's own finger (it follows none) is up.
  Routine ResumeTapAndMove();
  RoutineHandle _resume;
  bool _subscribed = false;
};
