/*
 * Alternates two pictures of a paparazzo on a timer and flips the victim between two pictures as a
 * pointer goes down and up. Update steps the timer while _active is set; the turn methods clear
 * that flag and set it again. Both sides meet in _isPaparazziActive, which HandlePaparazzi writes
 * and the turn methods read to decide on completion. OnPointerDown and OnPointerUp pass on one
 * pointer at a time, tracked in touchId, while OnVictimSwitch changes sides without any pointer.
 */
#include "minigames/Paparazzi/PaparazziController.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace {
// An empty reference is skipped, so a scene may leave any of the four pictures out.
void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get()) o->SetActive(shown);
}
}  // namespace

// The header gives _hiddenActivationTime no default, so it is set here; Start sets it again so
// that the first hidden phase counts from there.
PaparazziController::PaparazziController() : _hiddenActivationTime(Time::time) {}

void PaparazziController::Start() {
  ShowPaparazzi(false);
  ShowVictim(false);
  _active = true;
  _hiddenActivationTime = Time::time;
}

void PaparazziController::Update() {
  if (_active) HandlePaparazzi();
}

void PaparazziController::HandlePaparazzi() {
  const float now = Time::time;
  // The comparison is strict: with a phase begun at 10 and a duration of 2, he appears in the
  // first update whose time is above 12. The new phase counts from that update, not from 12, so a
  // late frame shifts what follows.
  if (!_isPaparazziActive && now - _hiddenActivationTime > paparazziHiddenDuration) {
    _isPaparazziActive = true;
    _activeActivationTime = now;
    ShowPaparazzi(true);
  }
  if (!_isPaparazziActive) return;
  if (now - _activeActivationTime > paparazziActiveDuration) {
    _isPaparazziActive = false;
    _hiddenActivationTime = now;
    ShowPaparazzi(false);
  }
}

void PaparazziController::OnPointerDown(PointerEventData& eventData) {
  // An id of 0 or more means a finger is already holding; -1 means none.
  if (touchId >= 0) return;
  Debug::Log("On pointer down");
  touchId = eventData.pointerId;
  OnVictimTurn();
}

void PaparazziController::OnPointerUp(PointerEventData& eventData) {
  Debug::Log("On pointer up");
  if (eventData.pointerId != touchId) return;  // a second finger, or the tracked one already up
  touchId = -1;
  OnVictimTurnBack();
}

void PaparazziController::OnPointerExit(PointerEventData& eventData) {
  Debug::Log("On pointer exit");
  // Sliding off the area counts as letting go. The up event that may follow for the same finger no
  // longer matches touchId and is dropped.
  OnPointerUp(eventData);
}

void PaparazziController::OnVictimTurn() {
  if (_isVictimActive) return;
  ShowVictim(true);
  // Completion depends on the phase at the moment of turning: waiting with the victim turned
  // cannot win, because the clock stops below and he never comes out.
  if (_isPaparazziActive) {
    SetComplete();
    SetEnabled(false);
  }
  _active = false;
}

void PaparazziController::OnVictimTurnBack() {
  if (!_isVictimActive) return;
  ShowVictim(false);
  // Time spent turned is not credited: the hidden phase restarts from now, even if it had nearly
  // run out before the turn.
  _hiddenActivationTime = Time::time;
  _active = true;
}

void PaparazziController::OnVictimSwitch() {
  Debug::LogFormat("On victim switch {0}", _isVictimActive ? "True" : "False");
  // Flips first, so the test below reads the new state, while the log line above prints the old
  // one.
  ShowVictim(!_isVictimActive);
  if (_isVictimActive) {
    if (_isPaparazziActive) SetComplete();
    _active = false;
  } else {
    _hiddenActivationTime = Time::time;
    _active = true;
  }
}

// Only swaps the pictures; unlike ShowVictim it leaves the state flag to the caller.
void PaparazziController::ShowPaparazzi(bool active) {
  SetShown(paparazziActive, active);
  SetShown(paparazziHidden, !active);
}

void PaparazziController::ShowVictim(bool turned) {
  _isVictimActive = turned;
  SetShown(victimActive, turned);
  SetShown(victimNormal, !turned);
}

void PaparazziController::Describe(Fields<PaparazziController> f) {
  BaseTrigger::Describe(f);
  f("paparazziHidden", &PaparazziController::paparazziHidden)("paparazziActive", &PaparazziController::paparazziActive);
  f("victimNormal", &PaparazziController::victimNormal)("victimActive", &PaparazziController::victimActive);
  f("paparazziActiveDuration", &PaparazziController::paparazziActiveDuration);
  f("paparazziHiddenDuration", &PaparazziController::paparazziHiddenDuration);
  f("_hiddenActivationTime", &PaparazziController::_hiddenActivationTime);
  f("_activeActivationTime", &PaparazziController::_activeActivationTime);
  f("_isPaparazziActive", &PaparazziController::_isPaparazziActive)("_isVictimActive", &PaparazziController::_isVictimActive);
  f("_active", &PaparazziController::_active);
  f.method("HandlePaparazzi", &PaparazziController::HandlePaparazzi);
  f.method("OnVictimTurn", &PaparazziController::OnVictimTurn);
  f.method("OnVictimTurnBack", &PaparazziController::OnVictimTurnBack);
  f.method("OnVictimSwitch", &PaparazziController::OnVictimSwitch);
}
