/*
 * Listens to the check event of each slot in the pairs and, on any of them, tests all pairs
 * afresh. No result is kept between checks, so a pair that matched earlier and was changed since
 * counts as a mismatch.
 */
#include "minigames/PairSwitcher/PairSwitcherController.h"

#include "components/switches/Switcher.h"

namespace {
// Compares numbers, not objects: two different objects with `set` 3 match, 3 and 4 do not. An
// unset slot reference gives false, like an empty slot.
bool SameSet(const SwitcherReciverPair& pair) {
  const SwitcherReciver* first = pair.first.get();
  const SwitcherReciver* second = pair.second.get();
  const SwitcherObject* a = first ? first->GetChild() : nullptr;
  const SwitcherObject* b = second ? second->GetChild() : nullptr;
  return a && b && a->set == b->set;  // an empty slot is a mismatch, not an object
}
}  // namespace

void SwitcherReciverPair::Describe(Fields<SwitcherReciverPair> f) {
  f("first", &SwitcherReciverPair::first)("second", &SwitcherReciverPair::second);
}

void PairSwitcherController::Start() {
  for (const SwitcherReciverPair& pair : pairs)
    for (const Ref<SwitcherReciver>& slot : {pair.first, pair.second})
      if (SwitcherReciver* s = slot.get()) s->onCheckForComplete.Add(this, &PairSwitcherController::CheckForComplete);
}

void PairSwitcherController::CheckForComplete() {
  // Without this an empty list would pass the loop and complete at once.
  if (pairs.empty()) return;
  for (const SwitcherReciverPair& pair : pairs)
    if (!SameSet(pair)) return;
  SetComplete();
}

void PairSwitcherController::Describe(Fields<PairSwitcherController> f) {
  BaseTrigger::Describe(f);
  f("pairs", &PairSwitcherController::pairs);
}
