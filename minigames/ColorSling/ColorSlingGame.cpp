/*
 * Connects loading, aiming and shooting through events. A completed receiver makes
 * Sling3GameController enable the loaded SlingBall3, which then listens for the pocket's release,
 * while the controller listens for that ball's shot, hit and miss. The ball picks its target at
 * the release but reports the result only when its flight ends; the controller then brings the
 * receivers back for the next ball or restarts the level.
 */
#include "minigames/ColorSling/ColorSlingGame.h"

#include "components/effects/Lines.h"
#include "components/input/TapAndMove.h"
#include "components/receivers/Reciver.h"
#include "engine/render/SpriteRenderer.h"
#include "game/BaseLevel.h"
#include "minigames/Sling/SlingGames.h"

// ---- SlingBall3 ----

SpriteRenderer* SlingBall3::BallSprite() const { return ball ? ball->GetComponent<SpriteRenderer>() : nullptr; }

bool SlingBall3::CheckAimInTarget(const Reciver& target) const { return aim && AimInReciver(*aim.get(), target); }

// Listening only while enabled ties the pocket's release to the loaded ball, as the controller
// enables a ball only on loading. Clearing both flags makes the ball ready for a shot.
void SlingBall3::OnEnable() {
  _isActive = _isShot = false;
  if (SlingTapAndMove* pocket = slingTapAndMove.get()) pocket->onPointerUpExit.Add(this, &SlingBall3::Shot);
  for (const Ref<Reciver>& t : targets)
    if (Reciver* target = t.get()) target->gameObject()->SetActive(true);
}

void SlingBall3::OnDisable() {
  if (SlingTapAndMove* pocket = slingTapAndMove.get()) pocket->onPointerUpExit.Remove(this, &SlingBall3::Shot);
  if (ball) ball->gameObject()->SetActive(false);
  // Targets are only ever put out of play as receiver components, never hidden.
  for (const Ref<Reciver>& t : targets)
    if (Reciver* target = t.get()) target->gameObject()->SetActive(true);
}

void SlingBall3::Shot() {
  // A later release of the pocket must not restart the flight or take a second target; only
  // OnEnable clears this flag.
  if (_isShot) return;
  // The controller answers by hiding the aiming. That switches off only the marker's sprite
  // renderer, so the marker's position can still be used for the launch and the target test below.
  onBallShot.Invoke();
  _isActive = _isShot = true;
  _iterator = 0;
  LaunchSlingBall(ball.get(), newTransform.get(), aim.get(), _startPosition, _endPosition);
  _targetHit = -1;
  for (size_t i = 0; i < targets.size(); ++i) {
    Reciver* target = targets[i].get();
    if (!target || !target->isActiveAndEnabled() || !CheckAimInTarget(*target)) continue;
    _targetHit = static_cast<int>(i);
    // Disabling the receiver makes isActiveAndEnabled false for later balls. If the marker lies in
    // both targets 0 and 1, the first ball takes 0 and the next one shot at the same place takes
    // 1.
    target->SetEnabled(false);  // hit once only
    break;
  }
}

void SlingBall3::Update() {
  if (!_isActive || !StepSlingFlight(ball.get(), _startPosition, _endPosition, _iterator, speed)) return;
  // Cleared before the events, so that the flight's result is reported once.
  _isActive = false;
  if (_targetHit == -1) {
    onAimLost.Invoke();
  } else {
    onAimHit.Invoke();
    // A target without an entry in coloredTargets still counts as hit; it just has no picture to
    // show.
    if (_targetHit < static_cast<int>(coloredTargets.size()))
      if (GameObject* colored = coloredTargets[_targetHit].get()) colored->SetActive(true);
  }
  gameObject()->SetActive(false);
}

void SlingBall3::Describe(Fields<SlingBall3> f) {
  f("slingTapAndMove", &SlingBall3::slingTapAndMove);
  f("aim", &SlingBall3::aim);
  f("speed", &SlingBall3::speed);
  f("ball", &SlingBall3::ball);
  f("newTransform", &SlingBall3::newTransform);
  f("targets", &SlingBall3::targets);
  f("coloredTargets", &SlingBall3::coloredTargets);
  f("_isShot", &SlingBall3::_isShot);
  f("_isActive", &SlingBall3::_isActive);
  f("_startPosition", &SlingBall3::_startPosition);
  f("_endPosition", &SlingBall3::_endPosition);
  f("_iterator", &SlingBall3::_iterator);
  f("_targetHit", &SlingBall3::_targetHit);
  f.method("Shot", &SlingBall3::Shot);
}

// ---- Sling3GameController ----

void Sling3GameController::Start() {
  // Each handler carries its own receiver, because OnReciverComplete needs to know which one was
  // loaded.
  for (const Ref<Reciver>& r : recivers)
    if (Reciver* reciver = r.get()) reciver->onComplete.Add(this, [this, reciver] { OnReciverComplete(reciver); });
  // Hides the marker and the line until a ball is loaded.
  OnBallShot();
}

void Sling3GameController::ShowAiming(bool shown) {
  if (AimController* marker = aim.get())
    if (SpriteRenderer* sprite = marker->GetComponent<SpriteRenderer>()) sprite->SetEnabled(shown);
  if (DrawLine* line = aimLine.get()) line->SetLineActive(shown);
}

void Sling3GameController::ShowRecivers(bool shown) {
  for (const Ref<Reciver>& r : recivers)
    if (Reciver* reciver = r.get()) reciver->gameObject()->SetActive(shown);
}

void Sling3GameController::OnBallShot() { ShowAiming(false); }

void Sling3GameController::OnReciverComplete(Reciver* reciver) {
  ShowRecivers(false);
  GameObject* loaded = reciver->target.get();
  if (!loaded) return;
  // Moved out from under the receiver, which has just been hidden and would hide a child along
  // with it. Passing true keeps the ball's place in the world.
  loaded->transform()->SetParent(reciver->transform()->parent(), true);
  // Dragging ends here, so the ball stays in the sling; enabling SlingBall3 next is what connects
  // it to the pocket.
  if (TapAndMove* drag = loaded->GetComponent<TapAndMove>()) drag->SetEnabled(false);
  if (SlingBall3* ball = loaded->GetComponent<SlingBall3>()) ball->SetEnabled(true);
  OnNext(loaded);
}

void Sling3GameController::OnNext(GameObject* ball) {
  ball->SetActive(true);
  ShowAiming(true);
  if (SlingBall3* sling = ball->GetComponent<SlingBall3>()) {
    // Subscribed at loading, ahead of the release that fires the shot, so that the controller
    // hears onBallShot as well as the result.
    sling->onAimHit.Add(this, &Sling3GameController::OnTargetHit);
    sling->onAimLost.Add(this, &Sling3GameController::OnTargetLost);
    sling->onBallShot.Add(this, &Sling3GameController::OnBallShot);
  }
  if (AimController* marker = aim.get()) marker->SetBall(ball->transform());
}

void Sling3GameController::OnTargetHit() { ShowRecivers(true); }

void Sling3GameController::OnTargetLost() {
  ShowRecivers(true);
  // The receivers are already shown again at this point; without a level, a miss simply lets the
  // player load another ball.
  if (BaseLevel* level = baseLevel.get()) level->OnRestart();
}

void Sling3GameController::Describe(Fields<Sling3GameController> f) {
  f("baseLevel", &Sling3GameController::baseLevel);
  f("recivers", &Sling3GameController::recivers);
  f("aimLine", &Sling3GameController::aimLine);
  f("aim", &Sling3GameController::aim);
  f.method("OnTargetHit", &Sling3GameController::OnTargetHit);
  f.method("OnTargetLost", &Sling3GameController::OnTargetLost);
  f.method("OnBallShot", &Sling3GameController::OnBallShot);
}
