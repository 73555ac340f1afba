#pragma once
// A dating-app style choice: a ring of profile pictures moves on by one place with each swipe
// (or whatever trigger drives it), and a tap chooses the profile in front. The right profile,
// `correctIndex` moves from the start, wins; any other restarts the level.
//
// - ImageSequencer: the ring of pictures, counting its moves in Step.
// - TinderController: judges a tap against the ring's Step; a tap that ended a swipe is no choice.

#include <vector>

#include "game/BaseTrigger.h"

class BaseLevel;
class SpriteRenderer;
class SwipeTrigger;
class Tap;

/// A ring of pictures, front first: each completion of `waitForTrigger` moves every picture (its
/// sprite and turn) one place to the front, the front one to the back, and counts the move.
class ImageSequencer : public BaseTrigger {
 public:
  Ref<BaseTrigger> waitForTrigger;
  std::vector<Ref<SpriteRenderer>> images;  // the places of the ring, front first
  std::vector<Ref<Transform>> _transforms;  // theirs, cached at start
  int Step = 0;                             // moves made, modulo the number of places

  void Sequence();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<ImageSequencer> f);
};

/// Completes when the profile in front is chosen at `correctIndex` (and `completeTrigger`, if
/// set, has completed); any other choice restarts `baseLevel`.
class TinderController : public BaseTrigger {
 public:
  Ref<ImageSequencer> sequencer;
  Ref<Tap> tap;            // the choice
  Ref<SwipeTrigger> swipe;  // the swipe gesture on the same area
  int correctIndex = 0;     // the sequencer's Step at which the right profile is in front
  Ref<BaseLevel> baseLevel;  // restarted on a wrong choice; the trigger's own level when unset
  Ref<BaseTrigger> completeTrigger;      // optional: a choice only wins after it completed
  std::vector<Ref<GameObject>> enableOnTap;  // shown on every counted tap
  bool _swipeTriggered = false;
  bool _canBeCompleted = false;

  /// Subscribes the handlers; without a completeTrigger a right choice may win at once.
  void Start() override;
  virtual void OnTap();
  void OnSwipe();
  void SetCanBeCompleted();

  void OnDestroy() override;
  static void Describe(Fields<TinderController> f);
};
