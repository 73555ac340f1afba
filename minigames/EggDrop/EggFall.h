#pragma once
// The falling egg: it hangs still for `delay` seconds, then drops under gravity. The player puts a
// line in its way (the level's own mechanism); an egg that touches the line before it lands is
// saved and the trigger completes half a second after the landing. One that lands without the
// line breaks and the level restarts half a second later; so does one still off the floor
// `completionTime` seconds after the start (the time includes the hanging).
//
// - Egg: on the egg's object; reports the start of its contacts with the line and the floor.
// - EggFallController: the trigger that drops the egg and wins, or restarts the level, by how it
//   lands.

#include "engine/core/Routine.h"
#include "engine/data/CallList.h"
#include "game/BaseTrigger.h"

class Egg : public Behaviour {
 public:
  Ref<GameObject> lineObject;
  Ref<GameObject> floorObject;
  CallList onLineCollision;
  CallList onFloorCollision;

  void OnCollisionEnter2D(Collision2D* collision) override;
  static void Describe(Fields<Egg> f);
};

class EggFallController : public BaseTrigger {
 public:
  Ref<Egg> egg;     // its object carries the rigid body
  float delay = 0;  // seconds the egg hangs
  Ref<GameObject> brokenEgg;
  Ref<BaseLevel> baseLevel;  // restarted on a loss
  float completionTime = 0;  // seconds from the start to reach the floor
  bool _eggCollided = false;
  bool _floorCollided = false;

  void OnLineCollision();
  void OnFloorCollision();

  void Start() override;
  static void Describe(Fields<EggFallController> f);

 private:
  Routine DelayedStart();
  Routine CheckCompletion();
  Routine DelayedSetComplete(float seconds);
  Routine DelayedRestart(float seconds);
  void Restart();
};
