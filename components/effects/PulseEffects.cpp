/*
 * Start hooks each component's handler to the completion event of the triggers it watches, and
 * OnDestroy takes the same handler off again. The bounce is handed to the tween engine, while the
 * other three effects keep their own clocks and write the transform from Update. Handlers there
 * only set state, such as a completion flag or remaining seconds, and the next Update turns it
 * into a scale or an angle.
 */
#include "components/effects/PulseEffects.h"

#include <algorithm>
#include <cmath>

#include "components/input/Tap.h"
#include "engine/anim/Tween.h"
#include "engine/core/Core.h"

// ReactionTrigger

void ReactionTrigger::Start() {
  // Taken once, so each bounce is measured from the resting scale; a forced restart in mid-bounce
  // therefore can't make the object creep larger or smaller.
  _savedScale = transform()->localScale();
  for (const Ref<BaseTrigger>& watched : targets)
    if (watched) watched->onComplete.Add(this, &ReactionTrigger::ActivateReaction);
}

void ReactionTrigger::ActivateReaction() {
  // The id covers both halves of the bounce, because SetOriginalScale stores the id of the return
  // tween in the same field.
  if (_ltDescr > 0 && Tween::IsTweening(_ltDescr)) {
    if (!forceLaunch) return;
    Tween::Cancel(_ltDescr);
  }
  // With param 0.1 the target is 1.1 times the saved scale for ScaleUp and 0.9 times for
  // ScaleDown.
  const float factor = reactionType == ReactionTypes::ScaleUp ? 1 + param : 1 - param;
  Ref<ReactionTrigger> self = this;
  _ltDescr = Tween::Scale(gameObject(), _savedScale * factor, ScaleTime)
                 .SetOnComplete([self] {
                   if (ReactionTrigger* reaction = self.get()) reaction->SetOriginalScale();
                 })
                 .id();
}

void ReactionTrigger::SetOriginalScale() { _ltDescr = Tween::Scale(gameObject(), _savedScale, ScaleTime).id(); }

void ReactionTrigger::FillTargets() {
  if (!targets.empty()) return;
  if (Tap* tap = GetComponent<Tap>()) targets.push_back(tap);
}

void ReactionTrigger::OnDestroy() {
  // Walks the list as it is now, so it must hold the same triggers as at Start for every handler
  // to come off.
  for (const Ref<BaseTrigger>& watched : targets)
    if (watched) watched->onComplete.Remove(this, &ReactionTrigger::ActivateReaction);
}

void ReactionTrigger::Describe(Fields<ReactionTrigger> f) {
  BaseTrigger::Describe(f);
  f("reactionType", &ReactionTrigger::reactionType);
  f("forceLaunch", &ReactionTrigger::forceLaunch);
  f("targets", &ReactionTrigger::targets);
  f("param", &ReactionTrigger::param);
  f("_ltDescr", &ReactionTrigger::_ltDescr);
  f("_savedScale", &ReactionTrigger::_savedScale);
  f.method("ActivateReaction", &ReactionTrigger::ActivateReaction);
  f.method("SetOriginalScale", &ReactionTrigger::SetOriginalScale);
}

// SinScaleOnTrigger

void SinScaleOnTrigger::Start() {
  if (BaseTrigger* watched = waitForTrigger.get()) {
    watched->onComplete.Add(this, &SinScaleOnTrigger::OnTrigger);
    watched->onReset.Add(this, &SinScaleOnTrigger::OnReset);
  }
}

void SinScaleOnTrigger::Update() {
  // The clock stands still until completion, which is why the wave resumes at the phase it had.
  if (!Complete) return;
  _time += Time::deltaTime;
  // Swings around a scale of one on all axes, not around the authored scale: deltaScale 0.1 gives
  // 0.9 to 1.1.
  transform()->SetLocalScale(Vector3::one() * (1 + std::sin(_time * speed) * deltaScale));
}

void SinScaleOnTrigger::OnDestroy() {
  if (BaseTrigger* watched = waitForTrigger.get()) {
    watched->onComplete.Remove(this, &SinScaleOnTrigger::OnTrigger);
    watched->onReset.Remove(this, &SinScaleOnTrigger::OnReset);
  }
}

void SinScaleOnTrigger::Describe(Fields<SinScaleOnTrigger> f) {
  BaseTrigger::Describe(f);
  f("waitForTrigger", &SinScaleOnTrigger::waitForTrigger);
  f("deltaScale", &SinScaleOnTrigger::deltaScale);
  f("speed", &SinScaleOnTrigger::speed);
  f("_time", &SinScaleOnTrigger::_time);
  f.method("OnTrigger", &SinScaleOnTrigger::OnTrigger);
  f.method("OnReset", &SinScaleOnTrigger::OnReset);
}

// SinRotationOnActivate

void SinRotationOnActivate::Start() {
  if (BaseTrigger* watched = target.get()) watched->onComplete.Add(this, &SinRotationOnActivate::OnActivate);
}

void SinRotationOnActivate::OnActivate() {
  // Refills time and amplitude but leaves _timer alone, so a completion in mid-wobble keeps the
  // current phase.
  _currentTime = time;
  _currentAmplitude = amplitude;
}

void SinRotationOnActivate::Update() {
  if (_currentTime <= 0) {  // also keeps a wobble of no length from dividing by it
    _timer = 0;
    return;
  }
  const float dt = Time::deltaTime;
  _timer += dt;
  // Linear decay: amplitude 30 over 2 seconds loses 15 degrees per second, so 22.5 are left after
  // half a second.
  _currentAmplitude -= dt * amplitude / time;
  _currentTime -= dt;
  // A period of 360 makes one full swing per second; x and y angles are forced to zero.
  transform()->SetLocalEulerAngles({0, 0, std::sin(_timer * period * Mathf::Deg2Rad) * _currentAmplitude});
}

void SinRotationOnActivate::OnDestroy() {
  if (BaseTrigger* watched = target.get()) watched->onComplete.Remove(this, &SinRotationOnActivate::OnActivate);
}

void SinRotationOnActivate::Describe(Fields<SinRotationOnActivate> f) {
  f("target", &SinRotationOnActivate::target);
  f("amplitude", &SinRotationOnActivate::amplitude);
  f("time", &SinRotationOnActivate::time);
  f("period", &SinRotationOnActivate::period);
  f("_currentTime", &SinRotationOnActivate::_currentTime);
  f("_currentAmplitude", &SinRotationOnActivate::_currentAmplitude);
  f("_timer", &SinRotationOnActivate::_timer);
  f.method("OnActivate", &SinRotationOnActivate::OnActivate);
}

// CyclicScaleOnTrigger

void CyclicScaleOnTrigger::Start() {
  _startScale = transform()->localScale();
  if (BaseTrigger* watched = waitForTrigger.get()) watched->onComplete.Add(this, &CyclicScaleOnTrigger::OnTrigger);
}

void CyclicScaleOnTrigger::Update() {
  const float dt = Time::deltaTime;
  if (_boostElapsed > 0) {
    // With boostSpeed 2 and boostDuration 0.25, one completion adds roughly 0.5, so further ones
    // must come before returnSpeed eats that up.
    _iterator = std::min(1.0f, _iterator + boostSpeed * dt);
    _boostElapsed -= dt;
  } else {
    _iterator = std::max(0.0f, _iterator - returnSpeed * dt);
  }
  transform()->SetLocalScale(Vector3::LerpUnclamped(_startScale, newScale, _iterator));
  // Anything above 0.99 counts as arrived, then scale and iterator are set to their exact end
  // values. Disabling stops Update, so the shrinking branch can't run afterwards.
  if (std::fabs(_iterator - 1) < 0.01f) {
    transform()->SetLocalScale(newScale);
    _iterator = 1;
    SetComplete();
    SetEnabled(false);
  }
}

void CyclicScaleOnTrigger::OnDestroy() {
  if (BaseTrigger* watched = waitForTrigger.get()) watched->onComplete.Remove(this, &CyclicScaleOnTrigger::OnTrigger);
}

void CyclicScaleOnTrigger::Describe(Fields<CyclicScaleOnTrigger> f) {
  BaseTrigger::Describe(f);
  f("waitForTrigger", &CyclicScaleOnTrigger::waitForTrigger);
  f("newScale", &CyclicScaleOnTrigger::newScale);
  f("boostSpeed", &CyclicScaleOnTrigger::boostSpeed);
  f("boostDuration", &CyclicScaleOnTrigger::boostDuration);
  f("returnSpeed", &CyclicScaleOnTrigger::returnSpeed);
  f("_iterator", &CyclicScaleOnTrigger::_iterator);
  f("_startScale", &CyclicScaleOnTrigger::_startScale);
  f("_boostElapsed", &CyclicScaleOnTrigger::_boostElapsed);
  f.method("OnTrigger", &CyclicScaleOnTrigger::OnTrigger);
}
