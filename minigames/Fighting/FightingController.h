#pragma once
// A side-view fight between the player figure (left) and the enemy figure (right). The panel's
// left-right joystick walks the player figure and its jump button strikes; a simple random
// opponent walks and strikes with the other figure. While `changeControl` is complete the roles
// swap: the joystick drives the enemy figure and the opponent the player figure. The trigger
// completes when a blow of the enemy figure lands, whoever controls it; then everything stops.
//
// Reach: a player-figure blow lands within fightDistance, an enemy-figure blow within twice
// that; the figures never come closer than minDistance. Positions are local x of the two
// figures, which share one parent.
//
// The joystick strikes once per blow: further presses are ignored until the end of the blow
// re-arms it, which it does only while the joystick still drives the figure that struck. A
// swap during the player figure's blow therefore leaves the joystick unable to strike (with
// either figure) until a blow of the enemy figure ends while the roles are swapped.

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class LeftRightJoystickWaiter;
class Transform;

class FightingController : public BaseTrigger {
 public:
  Ref<LeftRightJoystickWaiter> leftRightJoystickWaiter;
  Ref<Transform> playerTransform;
  Ref<Transform> enemyTransform;
  Ref<BaseTrigger> changeControl;  // while complete, the joystick drives the enemy figure
  float playerLeftPosition = -238;
  float minDistance = 180;
  float fightDistance = 200;
  float playerSpeed = 100;  // units per second under the joystick
  Ref<GameObject> playerIdle;
  Ref<GameObject> playerAttack;
  Ref<GameObject> playerDamaged;
  Ref<GameObject> playerDamagedText;
  Ref<GameObject> dust;
  Ref<GameObject> enemyIdle;
  Ref<GameObject> enemyAttack;
  Ref<GameObject> enemyDamagedText;
  float enemyRightPosition = 199;
  float enemyMinMoveTime = 0.5f;  // seconds between the opponent's turns
  float enemyMaxMoveTime = 2;
  float enemySpeed = 20;  // units per second
  float enemyMinFightTime = 4;  // seconds between the opponent's blows
  float enemyMaxFightTime = 10;
  bool _canAttak = false;    // the joystick may strike
  bool _enemyDirect = false;  // the opponent walks right
  float _enemyMoveTime = 0;
  float _enemyFightTime = 0;

  /// The right limit of the player figure: the enemy figure's x - minDistance.
  float playerRightPosition() const;
  /// The left limit of the enemy figure: the player figure's x + minDistance.
  float enemyLeftPosition() const;

  void OnLeft();
  void OnRight();
  void OnAttack();
  /// One blow of the player figure.
  Routine FightPlayer();
  /// One blow of the enemy figure; one that lands completes the trigger and ends the fight.
  Routine FightEnemy();

  void Start() override;
  void Update() override;
  static void Describe(Fields<FightingController> f);

 private:
  bool Swapped() const;
  /// Walks the figure by `dx` and clamps it to its limits.
  void Walk(bool enemy, float dx);
  void Clamp(bool enemy);
};
