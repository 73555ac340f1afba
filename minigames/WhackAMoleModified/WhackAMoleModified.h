#pragma once
// Whack-a-mole with merging holes: the holes themselves can be dragged, and dropping one over
// another swallows it (the swallowed hole is deactivated and leaves the game). While several holes
// remain, the mole dodges both the hammer and a dragged hole; once a single hole is left it stops
// dodging, the hit zone (`reciver`) is switched on, and the mole can be hit.
//
// - WhackAMoleModifiedGameController: runs the rounds; the hit zone keeps its template state until
//   the last hole is left.
// - WhackAMoleHoleModified: a draggable hole whose per-frame step drives the mole through one
//   cycle while the component is enabled; the holes start disabled and SetTarget enables one.
//   Disabling it ends the cycle and calls its end callback.
// - WhackAMoleReciver: on each hole, swallows each of its `targets` at most once when the hole is
//   dragged within `radius` of it.
//
// At the win, the hole holding the mole lets it out of its drawing order and stops without asking
// for a next hole; while the level is being cleared no next hole is chosen either.

#include <functional>
#include <vector>

#include "minigames/WhackAMole/WhackAMole.h"

class WhackAMoleReciver;

class WhackAMoleModifiedGameController : public WhackAMoleGameController {
 public:
  std::vector<Ref<WhackAMoleReciver>> _recivers;

  /// Subscribes to every hole's WhackAMoleReciver, then the first step.
  void Start() override;
  /// Does nothing: the hit zone waits for the last hole.
  void LateUpdate() override;
  /// The base choice while several holes remain; the only hole when one is left.
  WhackAMoleHole* GetRandomHole() override;
  /// The mole goes to a newly chosen hole for one cycle; nothing while the level is being cleared.
  void NextStep();
  /// `target` (a hole's object) was swallowed: it leaves the game.
  void OnRecieve(GameObject* target);
  /// One hole left: it stops dodging, the hit zone is enabled, and the mole goes to it.
  void LastManStanding();

  static void Describe(Fields<WhackAMoleModifiedGameController> f);

 private:
  bool LevelBeingCleared() const;
};

class WhackAMoleHoleModified : public WhackAMoleHole {
 public:
  Ref<WhackAMoleModifiedGameController> gameController;
  bool _lastManStanding = false;  // the last hole: the mole no longer dodges
  float _progress = 0;            // position in the rise-and-fall cycle, 0..1
  Ref<TapAndMove> _tapAndMove;    // the hole's own drag
  std::function<void()> _onComplete;  // end of the current cycle

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  /// Takes the mole and enables the per-frame step; no routine is started.
  void SetTarget(Transform* newTarget, std::function<void()> onComplete) override;
  /// One cycle as a routine: a plain one for the last hole, else the dodging one.
  Routine UpdateTarget(std::function<void()> onComplete) override;
  void StartUpdating();
  void LastManStanding();

  static void Describe(Fields<WhackAMoleHoleModified> f);

 private:
  /// The hammer or this hole is being dragged, and the hammer is within the danger distance.
  bool Threatened();
  /// The per-frame step at the win: the mole is let out, the step stops, no next hole.
  void StopAtLevelComplete(Transform* mole);
};

class WhackAMoleReciver : public BaseTrigger {
 public:
  float radius = 10;  // swallowing distance, canvas units
  std::vector<Ref<GameObject>> targets;  // the other holes this hole can swallow
  std::vector<bool> completes;           // one per target: swallowed
  Ref<TapAndMove> _tapAndMove;           // the hole's drag
  Event<GameObject*> onNext;             // a target was swallowed

  void Start() override;
  void Update() override;
  /// The target is within `radius` of this hole (world distance, squared).
  virtual bool CheckTargetInRange(GameObject* target);

  static void Describe(Fields<WhackAMoleReciver> f);
};
