#pragma once
// Completes when every authored pair of swap slots shows the same thing: the objects the two
// slots of a pair hold have the same `set` number. No lose path.

#include <vector>

#include "game/BaseTrigger.h"

class SwitcherReciver;

/// Two slots that must show the same thing.
struct SwitcherReciverPair {
  Ref<SwitcherReciver> first;
  Ref<SwitcherReciver> second;
  static void Describe(Fields<SwitcherReciverPair> f);
};

/// Checks the pairs whenever one of their slots checks itself; complete once every pair matches.
/// A slot that holds nothing matches nothing.
class PairSwitcherController : public BaseTrigger {
 public:
  std::vector<SwitcherReciverPair> pairs;

  void CheckForComplete();

  void Start() override;
  static void Describe(Fields<PairSwitcherController> f);
};
