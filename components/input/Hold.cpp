/*
 * Counts time in Hold and fingers in MultyTap to decide when a press completes its trigger. In
 * Hold, pointer events set _hold, HoldStep adds up still time each frame, and Succeed takes the
 * drag and tap away until Let returns them. MultyTap keeps the ids of the fingers that are down
 * and acts on the size of that list.
 */
#include "components/input/Hold.h"

#include <algorithm>

#include "components/effects/VibrationPulse.h"
#include "components/input/Tap.h"
#include "components/input/TapAndMove.h"
#include "engine/core/Time.h"

// ---- Hold ----

void Hold::Start() { _lastPosition = transform()->localPosition(); }

void Hold::OnPointerDown(PointerEventData&) { _hold = true; }

void Hold::OnPointerUp(PointerEventData&) { OnRelease(); }

void Hold::OnRelease() { Let(false); }

// An exit goes straight to Let, so an override of OnRelease does not see it.
void Hold::OnPointerExit(PointerEventData&) { Let(true); }

void Hold::Let(bool tapAtOnce) {
  _hold = false;
  if (TapAndMove* drag = GetComponent<TapAndMove>()) drag->SetEnabled(true);
  if (disableTap) {
    if (tapAtOnce) {
      if (Tap* tap = GetComponent<Tap>()) tap->SetEnabled(true);
    } else {
      StartRoutine(EnableTapNextFrame());
    }
  }
  if (disableReset && !disableResetOnUpExit) {
    _holdTime = 0;
    Reset();
  }
}

Routine Hold::EnableTapNextFrame() {
  co_await NextFrame{};
  if (Tap* tap = GetComponent<Tap>()) tap->SetEnabled(true);
}

void Hold::Update() { HoldStep(holdTime); }

// Time counts only in still frames: with 1 s needed, 0.6 s still, a move and 0.4 s more succeed.
// The local position is compared, so a moving parent does not interrupt the hold.
void Hold::HoldStep(float needed) {
  const Vector3 position = transform()->localPosition();
  if (position == _lastPosition) {
    if (!_hold) {
      _holdTime = 0;
    } else {
      _holdTime += Time::deltaTime;
      if (_holdTime >= needed) Succeed();
    }
  }
  _lastPosition = position;
}

void Hold::Succeed() {
  if (TapAndMove* drag = GetComponent<TapAndMove>()) {
    drag->SetEnabled(false);
    drag->ClearState();
  }
  if (disableTap)
    if (Tap* tap = GetComponent<Tap>()) tap->SetEnabled(false);
  if (vibrateOnHold) VibrationPulse();
  SetComplete();
  // _hold stays set, so a continued press counts again from zero; time beyond the needed amount is
  // not carried over.
  if (!disableReset) {
    _holdTime = 0;
    Reset();
  }
}

void Hold::Describe(Fields<Hold> f) {
  BaseTrigger::Describe(f);
  f("holdTime", &Hold::holdTime)("disableTap", &Hold::disableTap)("disableReset", &Hold::disableReset);
  f("disableResetOnUpExit", &Hold::disableResetOnUpExit)("vibrateOnHold", &Hold::vibrateOnHold);
  f("_hold", &Hold::_hold)("_holdTime", &Hold::_holdTime)("_lastPosition", &Hold::_lastPosition);
}

// ---- MultyTap ----

void MultyTap::OnPointerDown(PointerEventData& e) {
  if (std::find(_pointerIds.begin(), _pointerIds.end(), e.pointerId) != _pointerIds.end()) return;
  _pointerIds.push_back(e.pointerId);
  // Equality keeps a third finger from completing a two-finger trigger again.
  if (static_cast<int>(_pointerIds.size()) == tapCount) SetComplete();
}

void MultyTap::OnPointerUp(PointerEventData& e) { Lift(e.pointerId); }
void MultyTap::OnPointerExit(PointerEventData& e) { Lift(e.pointerId); }

void MultyTap::Lift(int pointerId) {
  // A finger may report an exit and then an up. This return keeps the second report from raising
  // onUnTap twice.
  if (_pointerIds.empty()) return;
  if (auto it = std::find(_pointerIds.begin(), _pointerIds.end(), pointerId); it != _pointerIds.end())
    _pointerIds.erase(it);
  if (_pointerIds.empty()) onUnTap.Invoke();
}

void MultyTap::Describe(Fields<MultyTap> f) {
  BaseTrigger::Describe(f);
  f("tapCount", &MultyTap::tapCount)("_pointerIds", &MultyTap::_pointerIds);
}
