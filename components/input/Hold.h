#pragma once
// Press-and-hold and several fingers at once, on an object with pointer events.
//
// - Hold: completes once the object has been pressed for holdTime seconds while it did not move
//   (a frame in which it moved pauses the count; a frame without the press clears it). Without
//   disableReset each success is a pulse, repeated every holdTime seconds of a continued press;
//   with it the trigger stays complete until the release (or, with disableResetOnUpExit, until
//   another component resets it). A success disables the object's own TapAndMove (ending its
//   drag) and, with disableTap, its own Tap; the release gives them back (the Tap one frame
//   later, so the releasing touch does not tap it; a pointer leaving gives it back at once).
//   DelayedHold (TouchHelpers.h) derives from it.
// - MultyTap: completes at the moment tapCount different fingers are down on the object
//   together; onUnTap tells when the last of them has left. It never resets itself: its
//   observers do.

#include <vector>

#include "engine/core/Routine.h"
#include "engine/input/EventSystem.h"
#include "game/BaseTrigger.h"

class Hold : public BaseTrigger, public IPointerDownHandler, public IPointerUpHandler, public IPointerExitHandler {
 public:
  float holdTime = 1;  // seconds of motionless press
  bool disableTap = false;
  bool disableReset = false;
  bool disableResetOnUpExit = false;  // with disableReset: the release does not reset either
  bool vibrateOnHold = false;
  bool _hold = false;      // the object is pressed
  float _holdTime = 0;     // motionless press time so far
  Vector3 _lastPosition;   // the object's local position in the previous frame

  void OnPointerDown(PointerEventData& eventData) override;
  /// Forwards to OnRelease.
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void Start() override;
  void Update() override;
  virtual void OnRelease();

  static void Describe(Fields<Hold> f);

 protected:
  /// The frame step with `needed` seconds of stillness for a success.
  void HoldStep(float needed);
  /// What a release and an exit share; `tapAtOnce` gives the Tap back without the frame's wait.
  void Let(bool tapAtOnce);
  /// The success steps: the drag and (with disableTap) the tap stopped, the vibration, then
  /// SetComplete, and unless disableReset a pulse.
  void Succeed();

 private:
  Routine EnableTapNextFrame();
};

class MultyTap : public BaseTrigger, public IPointerDownHandler, public IPointerUpHandler, public IPointerExitHandler {
 public:
  Event<> onUnTap;  // the last finger left
  int tapCount = 2;
  std::vector<int> _pointerIds;  // the fingers down on the object

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

  static void Describe(Fields<MultyTap> f);

 private:
  void Lift(int pointerId);
};
