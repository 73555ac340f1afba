#pragma once
// Small touch mechanics around the tap, drag and hold family.
//
// - DelayedHold: a Hold whose first success in a press needs `delay` seconds of stillness and
//   every further one (when it resets itself) `holdTime`; a release asks for `delay` again, a
//   pointer leaving the object does not.
// - EnterTap: completes when a finger first comes onto its object (a press on it counts too);
//   every later entry until a reset calls onError instead.
// - TapSwipeSelector: tells a tap from a swipe on one object and pulses only for its `type`.
//   The swipe that ends in a release swallows the tap that the release completes, so the
//   SwipeTrigger must hear the release first: put it before the Tap on the object (or give it
//   useUpdate), with useUnComplete, and give the Tap useUnTap, so that both fire on every try.
// - SyncFingerPosition: keeps its object under the finger while exactly one finger is down (or,
//   without touches, the mouse button); it stays where it is under two or more.

#include <array>
#include <utility>

#include "components/input/Hold.h"
#include "engine/data/CallList.h"
#include "engine/input/EventSystem.h"
#include "game/BaseTrigger.h"

class Tap;
class SwipeTrigger;

class DelayedHold : public Hold {
 public:
  float delay = 0;              // seconds of stillness for the first success of a press
  float _currentHoldTime = 0;   // the stillness needed now: delay, or holdTime after a success

  /// Unlike Hold, it keeps no start position: the first frame compares with the zero vector.
  void Start() override;
  void Update() override;
  void OnRelease() override;
  void SetComplete() override;

  static void Describe(Fields<DelayedHold> f);
};

class EnterTap : public BaseTrigger, public IPointerEnterHandler {
 public:
  int count = 0;       // entries since the last reset
  CallList onError;    // every entry after the first

  void OnPointerEnter(PointerEventData& eventData) override;
  void Reset() override;

  static void Describe(Fields<EnterTap> f);
};

enum class TriggerType { Tap = 0, Swipe = 1 };
constexpr auto EnumNames(TriggerType) {
  return std::array{std::pair{TriggerType::Tap, "Tap"}, std::pair{TriggerType::Swipe, "Swipe"}};
}

class TapSwipeSelector : public BaseTrigger {
 public:
  Ref<Tap> tap;
  Ref<SwipeTrigger> swipe;
  TriggerType type = TriggerType::Tap;  // the kind that pulses
  bool _swipeTriggered = false;         // a swipe came since the last tap

  void Start() override;
  void OnDestroy() override;
  void OnTap();
  void OnSwipe();

  static void Describe(Fields<TapSwipeSelector> f);
};

class SyncFingerPosition : public Behaviour {
 public:
  /// Keeps the object's own depth, as the level's plane may lie at the canvas distance.
  void Update() override;

  static void Describe(Fields<SyncFingerPosition>) {}
};
