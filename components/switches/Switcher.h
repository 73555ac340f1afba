#pragma once
// Slots and the draggable objects in them. Dropping an object on another slot swaps the two
// objects; each slot completes while it holds the object that belongs to it (checked one frame
// after each arrival). An object glides to its slot's centre in the fixed steps unless it is
// being dragged.

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class SwitcherObject;
class TapAndMove;

/// A slot: complete while it holds the object that belongs to it.
class SwitcherReciver : public BaseTrigger {
 public:
  Ref<SwitcherObject> originalSwitcherObject;  // the object that belongs here; empty: every arrival pulses
  Event<> onCheckForComplete;                  // on every check

  void CheckForComplete();
  /// The first SwitcherObject on this object or its active descendants.
  SwitcherObject* GetChild() const;
  static void Describe(Fields<SwitcherReciver> f);
};

/// An object that sits in a slot and swaps places with the one in the slot it is dropped on.
class SwitcherObject : public Behaviour {
 public:
  Ref<SwitcherReciver> parentSwitcherReciver;  // the slot holding the object
  Ref<TapAndMove> tapAndMove;
  float magnetSpeed = 10;  // fraction of the remaining way per second
  int set = 0;             // group number for pair games

  /// Moves the object under `newReciver` (world place kept) and checks that slot a frame later.
  void SetParentReciver(SwitcherReciver* newReciver);

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  static void Describe(Fields<SwitcherObject> f);

 private:
  Routine CheckParent();
};
