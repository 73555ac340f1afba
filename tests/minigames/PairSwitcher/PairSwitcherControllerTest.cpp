/*
 * Checks that the controller completes once the objects in both slots of each pair share a set
 * number. Slot builds a receiver with or without an object, Make wires the pairs, and SetOf
 * changes a number silently. The result changes only after CheckForComplete is called, so each
 * test reports by hand.
 */
#include "minigames/PairSwitcher/PairSwitcherController.h"

#include "components/switches/Switcher.h"
#include "tests/support/LevelFixture.h"

namespace {
class PairSwitcherTest : public LevelFixture {
 protected:
  /// A slot holding an object of `set`, or nothing with -1.
  SwitcherReciver* Slot(int set) {
    GameObject* slot = Object("Slot");
    auto* reciver = slot->AddComponent<SwitcherReciver>();
    if (set >= 0) GameObject::Create("Piece", slot->transform())->AddComponent<SwitcherObject>()->set = set;
    return reciver;
  }
  // The object stays inactive until the pairs are assigned, so the controller already has them
  // when it wakes.
  PairSwitcherController* Make(std::vector<SwitcherReciverPair> pairs) {
    GameObject* o = Object("Pairs");
    o->SetActive(false);
    auto* c = o->AddComponent<PairSwitcherController>();
    c->pairs = std::move(pairs);
    o->SetActive(true);
    Step();
    return c;
  }
  // Needs a slot that holds an object, as the child is dereferenced unchecked.
  static void SetOf(SwitcherReciver* slot, int set) { slot->GetChild()->set = set; }
};
}  // namespace

TEST_F(PairSwitcherTest, CompletesOnlyWhenEveryPairMatches) {
  SwitcherReciver *a = Slot(1), *b = Slot(2), *c = Slot(3), *d = Slot(4);
  PairSwitcherController* pairs = Make({{a, b}, {c, d}});
  SetOf(b, 1);
  // The first pair is now 1 and 1 but the second is still 3 and 4, so a report from a matching
  // pair must not be enough.
  b->CheckForComplete();
  EXPECT_FALSE(pairs->Complete) << "C and D still differ";
  SetOf(d, 3);
  EXPECT_FALSE(pairs->Complete) << "nothing is checked until a slot reports";
  c->CheckForComplete();
  EXPECT_TRUE(pairs->Complete);
  EXPECT_NE(a->GetChild(), b->GetChild()) << "different objects of the same set match";
}

TEST_F(PairSwitcherTest, AnEmptySlotIsAMismatch) {
  // Both empty, or one empty and one showing set 0 (the default): neither is a pair.
  for (const auto& [first, second] : {std::pair{-1, -1}, std::pair{-1, 0}}) {
    SwitcherReciver *a = Slot(first), *b = Slot(second);
    PairSwitcherController* pairs = Make({{a, b}});
    a->CheckForComplete();
    b->CheckForComplete();
    EXPECT_FALSE(pairs->Complete) << first << ", " << second;
  }
}

TEST_F(PairSwitcherTest, WithoutPairsItNeverCompletes) {
  PairSwitcherController* pairs = Make({});
  SwitcherReciver* lonely = Slot(1);
  lonely->CheckForComplete();
  pairs->CheckForComplete();
  EXPECT_FALSE(pairs->Complete);
}
