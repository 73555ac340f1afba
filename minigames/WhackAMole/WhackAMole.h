#pragma once
// Whack-a-mole: a mole rises and sinks in one of several holes and the player drops a dragged
// hammer on it. The mole dodges: it never comes up in the hole nearest the hammer, and while the
// held hammer is close to its hole it turns back and sinks at double speed.
//
// - WhackAMoleGameController: picks the hole of each rise of the mole. The hit itself is a receiver of the level
//   (`reciver`, its target the hammer), which the controller keeps enabled exactly while the
//   hammer is not held, so a hit counts once the hammer is dropped.
// - WhackAMoleHole: moves the mole (`target`) through one rise and fall between `bottom` and
//   `top`, on a routine hosted by the hole, then hands it back. It never completes.
//
// While the player holds the mole itself (its own drag is tracking), and once the level is won,
// the mole is lifted out of the hole's drawing order and its cycle does not advance. A hole that
// is deactivated mid-cycle never reports the end of it; the mole then stays where it is.

#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class Reciver;
class TapAndMove;
class WhackAMoleHole;

class WhackAMoleGameController : public Behaviour {
 public:
  std::vector<Ref<WhackAMoleHole>> holes;  // at least one
  Ref<Transform> beaver;                   // the mole
  Ref<TapAndMove> tapAndMoveHummer;        // the hammer
  Ref<Reciver> reciver;                    // the hit zone
  Ref<WhackAMoleHole> _currentHole;        // the hole that holds the mole

  /// Never the hole nearest the hammer and never the current one, when there are enough holes;
  /// one `gameplay` draw per call. Null without holes.
  virtual WhackAMoleHole* GetRandomHole();
  /// The start step: the mole goes to a newly chosen hole for one cycle.
  void Start() override;
  /// The hit zone is enabled exactly while the hammer is not being dragged.
  void LateUpdate() override;
  /// The end of a cycle: the start step again.
  virtual void OnMoveComplete();

  static void Describe(Fields<WhackAMoleGameController> f);

 protected:
  /// Index in `holes` of the live hole nearest the hammer (the earlier on a tie); -1 if none.
  int NearestHoleToHammer() const;
  /// The hammer's world position, when there is a hammer.
  bool HammerPosition(Vector3& out) const;
};

class WhackAMoleHole : public BaseTrigger {
 public:
  Ref<Transform> top;            // the mole's highest point in this hole
  Ref<Transform> bottom;         // its lowest point
  float speed = 1;               // rise-and-fall cycles per second
  float speedMulOnDanger = 2;    // speed factor while the hammer threatens
  float dungerDist = 40;         // threat distance between hammer and hole, canvas units
  Ref<Transform> target;         // the mole while it is in this hole
  Ref<WhackAMoleGameController> _whackAMoleGameController;

  /// Takes the mole for one cycle: it hangs under `bottom` (world placement kept) and the cycle
  /// runs as a routine on the hole; `onComplete` (if set) is called at its end.
  virtual void SetTarget(Transform* newTarget, std::function<void()> onComplete);
  /// One rise and fall of the mole, a frame at a time.
  virtual Routine UpdateTarget(std::function<void()> onComplete);

  static void Describe(Fields<WhackAMoleHole> f);

 protected:
  /// `dungerDist` in world units, on this hole's canvas.
  float DangerDistance() const;
  /// The squared world distance between the hammer and this hole; false without a hammer.
  bool SqrDistanceToHammer(float& out) const;
  /// The level is won (its triggers are frozen).
  bool LevelComplete();
  /// Lifts the mole out of the hole's drawing order: under the hole's parent, drawn last.
  void LiftMole(Transform* mole);
  /// Puts the mole under `bottom` and places it at `progress` of the cycle (0..1).
  void PlaceMole(Transform* mole, float progress);
};
