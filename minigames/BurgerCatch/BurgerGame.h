#pragma once
// Burgers fall one at a time from random spawn points. A burger that touches a catcher (an
// object with an AlignObject whose fromTransform marks the capture point, and a Changer on
// itself or an ancestor) is drawn into the capture point, shrinking as it goes, and on arrival
// fires the catcher's Changer. A burger that falls to the bottom line is removed and the next
// one falls. The level's triggers, fed by the changers, decide the game.
//
// - BurgerGameController: spawns, moves and removes the burgers.
// - BurgerCollider: on the burger; reports its contact with a catcher.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"

class BaseLevel;
class BaseTrigger;
class Collider2D;
class Transform;

class BurgerGameController : public Behaviour {
 public:
  std::vector<Ref<Transform>> spawnPoints;
  Ref<GameObject> burgerPrefab;  // kept inactive; the burgers are copies of it
  float burgerFallSpeed = 5;     // world units per second, falling and drawn in
  Ref<Transform> bottomPoint;    // a burger at or below its height is removed
  Ref<GameObject> _currentBurger;
  bool _captured = false;
  Ref<BaseLevel> _baseLevel;
  Vector3 _capturePoint{};
  float _dist = 0;  // distance to the capture point at the contact
  Ref<BaseTrigger> _activate;  // the catcher's Changer

  /// A copy of the burger model under this controller at a random spawn point.
  void CreateBurger();
  /// The burger in play is drawn to `capturePoint` from now on, and fires `activate` on arrival;
  /// a later contact replaces an earlier one.
  void SetCapturePoint(Vector3 capturePoint, BaseTrigger* activate);

  void Start() override;
  void Update() override;
  static void Describe(Fields<BurgerGameController> f);
};

class BurgerCollider : public Behaviour {
 public:
  void OnTriggerEnter2D(Collider2D* other) override;
  static void Describe(Fields<BurgerCollider> f) {}
};
