/*
 * Runs the fight from two sources of input that share the same moves: the joystick's listeners and
 * the timers in Update. Both walk a figure through Walk and Clamp and strike by starting
 * FightPlayer or FightEnemy. Swapped is asked afresh at each step, so a change of roles takes
 * effect without any handover. _canAttak links OnAttack, which clears it, to the two blow
 * routines, which set it again.
 */
#include "minigames/Fighting/FightingController.h"

#include <cmath>

#include "components/controls/JoystickWaiters.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/URandom.h"

namespace {
void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get()) o->SetActive(shown);
}
// A missing figure counts as standing at x 0, so the limits and distances can still be computed.
float X(const Ref<Transform>& t) { return t ? t->localPosition().x : 0.0f; }
// Seconds a blow's pose is held.
constexpr float kBlowTime = 0.3f;
}  // namespace

// With the enemy figure at 199 and minDistance 180, the player figure may go no further right than
// 19.
float FightingController::playerRightPosition() const { return X(enemyTransform) - minDistance; }
// With the player figure at -238 and minDistance 180, the enemy figure may go no further left than
// -58.
float FightingController::enemyLeftPosition() const { return X(playerTransform) + minDistance; }

bool FightingController::Swapped() const {
  const BaseTrigger* swap = changeControl.get();
  return swap && swap->Complete;
}

void FightingController::Start() {
  SetShown(playerIdle, true);
  SetShown(enemyIdle, true);
  SetShown(playerAttack, false);
  SetShown(playerDamaged, false);
  SetShown(playerDamagedText, false);
  SetShown(enemyAttack, false);
  SetShown(enemyDamagedText, false);
  _canAttak = true;
  if (LeftRightJoystickWaiter* waiter = leftRightJoystickWaiter.get()) {
    Ref<FightingController> self = this;
    waiter->onLeft.AddListener([self] {
      if (FightingController* c = self.get()) c->OnLeft();
    });
    waiter->onRight.AddListener([self] {
      if (FightingController* c = self.get()) c->OnRight();
    });
    waiter->onJump.AddListener([self] {
      if (FightingController* c = self.get()) c->OnAttack();
    });
  }
  // Without this draw a timer at 0 would make the opponent strike on the first Update.
  // _enemyMoveTime gets no such draw, so from 0 the first Update flips _enemyDirect, and the
  // default false becomes a walk to the right.
  _enemyFightTime = URandom::gameplay().Range(enemyMinFightTime, enemyMaxFightTime);
}

void FightingController::Clamp(bool enemy) {
  Transform* t = (enemy ? enemyTransform : playerTransform).get();
  if (!t) return;
  Vector3 p = t->localPosition();
  // Each figure has one fixed outer limit and one inner limit that follows the other figure, so
  // the result depends on where the other stands at this moment.
  p.x = enemy ? Mathf::Clamp(p.x, enemyLeftPosition(), enemyRightPosition)
              : Mathf::Clamp(p.x, playerLeftPosition, playerRightPosition());
  t->SetLocalPosition(p);
}

void FightingController::Walk(bool enemy, float dx) {
  if (Transform* t = (enemy ? enemyTransform : playerTransform).get()) t->TranslateX(dx);
  Clamp(enemy);
}

void FightingController::OnLeft() {
  // The listeners stay on the joystick after the fight has disabled this component, so each
  // handler has to check for itself.
  if (!enabled()) return;
  Walk(Swapped(), -playerSpeed * Time::deltaTime);
}

void FightingController::OnRight() {
  if (!enabled()) return;
  Walk(Swapped(), playerSpeed * Time::deltaTime);
}

void FightingController::OnAttack() {
  if (!enabled() || !_canAttak) return;
  // Cleared before the routine starts, so a second press during the blow is ignored.
  _canAttak = false;
  if (Swapped())
    StartRoutine(FightEnemy());
  else
    StartRoutine(FightPlayer());
}

void FightingController::Update() {
  MyRandom& random = URandom::gameplay();
  // The timers are tested before they are reduced, so a turn or a blow that falls due in this
  // frame happens in the next one.
  if (_enemyMoveTime <= 0) {
    _enemyDirect = !_enemyDirect;
    _enemyMoveTime = random.Range(enemyMinMoveTime, enemyMaxMoveTime);
  }
  if (_enemyFightTime <= 0) {
    _enemyFightTime = random.Range(enemyMinFightTime, enemyMaxFightTime);
    // The opponent strikes with the figure the joystick does not hold, the reverse of the choice
    // in OnAttack. It neither reads nor clears _canAttak.
    if (Swapped())
      StartRoutine(FightPlayer());
    else
      StartRoutine(FightEnemy());
  }
  const float dt = Time::deltaTime;
  _enemyMoveTime -= dt;
  _enemyFightTime -= dt;
  const bool opponentDrivesEnemy = !Swapped();
  Walk(opponentDrivesEnemy, (_enemyDirect ? enemySpeed : -enemySpeed) * dt);
  // The joystick's figure is clamped here too, which keeps it within its limits in frames when the
  // joystick does not move it.
  Clamp(!opponentDrivesEnemy);
}

Routine FightingController::FightPlayer() {
  SetShown(playerIdle, false);
  SetShown(playerAttack, true);
  if (Transform* player = playerTransform.get()) player->SetAsLastSibling();
  // The hit is measured once, at the start of the blow; walking apart during the pose does not
  // change it. With the default values, clamped figures are at least 180 apart, so this blow lands
  // only from 180 to 200. A hit shows the dust and the text but does not end the fight.
  const bool lands = std::abs(X(playerTransform) - X(enemyTransform)) <= fightDistance;
  SetShown(dust, lands);
  SetShown(enemyDamagedText, lands);
  co_await Seconds{kBlowTime};
  SetShown(enemyDamagedText, false);
  SetShown(dust, false);
  SetShown(playerIdle, true);
  SetShown(playerAttack, false);
  if (!Swapped()) _canAttak = true;
}

Routine FightingController::FightEnemy() {
  // At the default fightDistance of 200 this reaches 400, while the outer limits -238 and 199
  // allow a gap of 437, so a miss needs the figures almost fully apart.
  const bool lands = std::abs(X(playerTransform) - X(enemyTransform)) <= 2 * fightDistance;
  SetShown(playerDamaged, lands);
  SetShown(playerDamagedText, lands);
  SetShown(enemyIdle, false);
  SetShown(enemyAttack, true);
  if (Transform* enemy = enemyTransform.get()) enemy->SetAsLastSibling();
  if (lands) {
    SetShown(playerIdle, false);
    SetShown(playerAttack, false);
    SetComplete();
    SetEnabled(false);
    // Leaving here skips the return to the idle pose and the re-arming below, so the final picture
    // keeps the enemy figure's attack and the player figure's damage.
    co_return;
  }
  co_await Seconds{kBlowTime};
  SetShown(enemyIdle, true);
  SetShown(enemyAttack, false);
  if (Transform* enemy = enemyTransform.get()) enemy->SetAsFirstSibling();
  if (Swapped()) _canAttak = true;
}

void FightingController::Describe(Fields<FightingController> f) {
  BaseTrigger::Describe(f);
  f("leftRightJoystickWaiter", &FightingController::leftRightJoystickWaiter);
  f("playerTransform", &FightingController::playerTransform)("enemyTransform", &FightingController::enemyTransform);
  f("changeControl", &FightingController::changeControl);
  f("playerLeftPosition", &FightingController::playerLeftPosition)("minDistance", &FightingController::minDistance);
  f("fightDistance", &FightingController::fightDistance)("playerSpeed", &FightingController::playerSpeed);
  f("playerIdle", &FightingController::playerIdle)("playerAttack", &FightingController::playerAttack);
  f("playerDamaged", &FightingController::playerDamaged);
  f("playerDamagedText", &FightingController::playerDamagedText)("dust", &FightingController::dust);
  f("enemyIdle", &FightingController::enemyIdle)("enemyAttack", &FightingController::enemyAttack);
  f("enemyDamagedText", &FightingController::enemyDamagedText);
  f("enemyRightPosition", &FightingController::enemyRightPosition);
  f("enemyMinMoveTime", &FightingController::enemyMinMoveTime);
  f("enemyMaxMoveTime", &FightingController::enemyMaxMoveTime)("enemySpeed", &FightingController::enemySpeed);
  f("enemyMinFightTime", &FightingController::enemyMinFightTime);
  f("enemyMaxFightTime", &FightingController::enemyMaxFightTime);
  // Start overwrites _canAttak and _enemyFightTime whatever they held, while _enemyDirect and
  // _enemyMoveTime go into the first Update as they are.
  f("_canAttak", &FightingController::_canAttak)("_enemyDirect", &FightingController::_enemyDirect);
  f("_enemyMoveTime", &FightingController::_enemyMoveTime)("_enemyFightTime", &FightingController::_enemyFightTime);
  f.method("OnLeft", &FightingController::OnLeft);
  f.method("OnRight", &FightingController::OnRight);
  f.method("OnAttack", &FightingController::OnAttack);
}
