/*
 * Holds two separate helpers for an object's place: one reparents its object when a trigger
 * completes, the other records world positions at start and restores them in every late update.
 */
#include "components/motion/Placement.h"

// ParentChanger

void ParentChanger::Start() {
  if (BaseTrigger* watched = waitForTrigger.get()) watched->onComplete.Add(this, &ParentChanger::ChangeParent);
}

// Start is the only place that subscribes, so enabling the object again does not bring the
// listener back.
void ParentChanger::OnDisable() {
  if (BaseTrigger* watched = waitForTrigger.get()) watched->onComplete.Remove(this, &ParentChanger::ChangeParent);
}

void ParentChanger::ChangeParent() { transform()->SetParent(newParent.get(), true); }

void ParentChanger::Describe(Fields<ParentChanger> f) {
  BaseTrigger::Describe(f);
  f("newParent", &ParentChanger::newParent);
  f("waitForTrigger", &ParentChanger::waitForTrigger);
  f.method("ChangeParent", &ParentChanger::ChangeParent);
}

// FixedWorldPosition

void FixedWorldPosition::Start() {
  _startPositions.clear();
  // An empty entry still stores a position, which keeps both lists in step by index.
  for (const Ref<Transform>& pinned : transforms)
    _startPositions.push_back(pinned ? pinned->position() : Vector3{});
}

void FixedWorldPosition::LateUpdate() {
  // The double bound leaves entries added after the start unpinned, since they have no recorded
  // position.
  for (size_t i = 0; i < transforms.size() && i < _startPositions.size(); ++i)
    if (Transform* pinned = transforms[i].get()) pinned->SetPosition(_startPositions[i]);
}

void FixedWorldPosition::Describe(Fields<FixedWorldPosition> f) {
  f("transforms", &FixedWorldPosition::transforms);
}
