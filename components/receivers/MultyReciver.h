#pragma once
// Drop zones that watch a list of targets (compare the single-target Reciver).
//
// - MultyReciver: the AND zone. Each target that comes within the radius is taken (pulled in or
//   hidden); complete once all are taken, with progress the share taken. It never goes back.
// - MultyReciverOr: the OR zone. Complete once any one target is taken; it can pull the target
//   in, turn, re-parent, tint or hide it, and reset when the player takes it away again.
// - MultyReciverOrTapAndMove: for dragged targets; the pull waits until the drag ends, and the
//   zone resets as soon as the target leaves the radius.
// - ReciverGroup: makes receivers mutually exclusive while one of them is complete.
//
// The pulls and animated hides run on the game's RoutineHost (the window manager's object), so
// that they finish when the zone's object is deactivated meanwhile; their guard names the zone
// and the target, so they end quietly once either has been destroyed (a level reload mid-pull).
// The other routines run on the zone and end with it, or with their target.
// A reset does not undo what taking did to a target (parent, disabled drag, hidden), except the
// tint, which the lost-target watch takes back to white.

#include <vector>

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class Reciver;

/// What both multi zones share: the authored fields, the take flags and the animated hide.
class MultyReciverBase : public BaseTrigger {
 public:
  float radius = 10;  // world units
  std::vector<Ref<GameObject>> targets;
  bool needDeactiveTargetForComplete = false;  // do not take a target while its drag tracks a finger
  std::vector<bool> completes;                 // one flag per target: taken; sized at start
  bool hideRecivedObjects = false;
  bool animatedHide = false;  // shrink and spin instead of hiding at once
  float animationSpeed = 1;   // the hide lasts 1 / animationSpeed seconds
  float scaleSpeed = 1;       // scale units per second toward zero
  float rotationSpeed = 720;  // degrees per second about z
  bool magnetTarget = false;  // pull taken targets onto the centre
  float magnetSpeed = 10;     // per second, for the pull and the turn

  void Start() override;
  static void Describe(Fields<MultyReciverBase> f);

 protected:
  bool InRange(const GameObject& target) const;
  /// The animated hide (kept on the centre with onCentre), or deactivation at once.
  void Hide(GameObject& target, bool onCentre);
  /// Starts a routine on the window manager's object (here when the scene has none).
  void StartHosted(Routine routine);
  void LogTake(const GameObject& target) const;

 private:
  /// Shrinks and spins the target for 1 / animationSpeed seconds, then deactivates it.
  static Routine AnimatedHide(Ref<MultyReciverBase> zone, Ref<GameObject> target, bool onCentre);
};

class MultyReciver : public MultyReciverBase {
 public:
  void Update() override;
  static void Describe(Fields<MultyReciver> f) { MultyReciverBase::Describe(f); }

 private:
  static Routine Magnet(Ref<MultyReciver> zone, Ref<GameObject> target);
};

class MultyReciverOr : public MultyReciverBase {
 public:
  bool setRotation = false;   // taken targets take the zone's rotation
  bool changeParent = false;  // taken targets become children of the zone
  bool canLostTarget = false;
  bool changeColor = false;
  Color color = Color::white();  // given to a taken target's sprite or image
  Event<GameObject*> onStartMagneting;  // each newly taken target
  bool dontDisableTapAndMove = false;
  bool _isMagneting = false;

  void Reset() override;
  void Update() override;
  virtual bool CheckTargetInRange(GameObject& target);

  static void Describe(Fields<MultyReciverOr> f);

 protected:
  /// Runs on the window manager: pulls the target onto the centre, then completes.
  virtual Routine MagnetWithDelay(Ref<GameObject> target);
  /// Runs on the zone: resets it once the player has taken the target away.
  virtual Routine LookForLostTarget(Ref<GameObject> target);
  Routine SetRotationWithDelay(Ref<GameObject> target);
  Routine SetColorWithDelay(Ref<GameObject> target);
  /// Clears the take flag of the first entry holding the target.
  void ForgetTarget(const GameObject* target);
  static void Tint(GameObject& target, Color color);
};

class MultyReciverOrTapAndMove : public MultyReciverOr {
 public:
  bool _targetLost = false;
  Ref<GameObject> magnetingTarget;  // the target being pulled
  static void Describe(Fields<MultyReciverOrTapAndMove> f) { MultyReciverOr::Describe(f); }

 protected:
  Routine MagnetWithDelay(Ref<GameObject> target) override;
  Routine LookForLostTarget(Ref<GameObject> target) override;
};

class ReciverGroup : public Behaviour {
 public:
  std::vector<Ref<Reciver>> recivers;
  std::vector<Ref<MultyReciverOr>> orRecivers;

  /// Wires every member's completion and reset to the others; never unsubscribed.
  void Start() override;
  static void Describe(Fields<ReciverGroup> f);

 private:
  /// Enables or disables every member but `except`.
  void SetOthersEnabled(const BaseTrigger* except, bool enabled);
};
