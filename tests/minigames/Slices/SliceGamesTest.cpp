/*
 * Checks a slice game in which each dealt pie is offered to the plates it fits and a tap sends it
 * to one of them. Two tests draw bare pies to check the random slice sets; the rest run a
 * controller with two plates wired by the fixture. There a pie passes from a plate's _nextTarget,
 * through a tap, into the plate's display, whose index list the tests read or overwrite. Timing
 * matters: a pie lands in the step after its tap, and the next one is offered a step later.
 */
#include "minigames/Slices/SliceGames.h"

#include <map>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// Duplicates collapse here, so a set as large as its list proves that the list repeats no index.
std::set<int> Set(const std::vector<int>& v) { return {v.begin(), v.end()}; }

/// A pie or a display: `capacity` slice pictures below it.
SlicePrefab* MakePie(GameObject* o, int capacity = 6) {
  for (int i = 0; i < capacity; ++i) GameObject::Create("Slice", o->transform());
  return o->AddComponent<SlicePrefab>();
}

class SliceGameTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    GameObject* o = Object("Pies", {0, -5, 0});
    // Inactive until the prefab, the plates and the win hook are in place, so the controller
    // starts with all of them set.
    o->SetActive(false);
    game = o->AddComponent<SlicesGameController>();
    GameObject* pie = GameObject::Create("Pie", o->transform());
    pie->SetActive(false);
    game->slicesPrefab = MakePie(pie);
    for (int i = 0; i < 2; ++i) {
      GameObject* plate = Object("Plate", {-2.0f + 4 * i, 2, 0});
      taps.push_back(plate->AddComponent<Tap>());
      plates.push_back(plate->AddComponent<SliceReciver>());
      plates.back()->radius = 20;  // the pie arrives in the frame after the tap
      GameObject* display = GameObject::Create("Slices", plate->transform());
      // The display starts without slices, so whatever it holds later came from a pie or from a
      // test's own SetChildrenIndices.
      MakePie(display)->initEmpty = true;
      game->recivers.push_back(plates.back());
    }
    WinLevelOn(game);
    o->SetActive(true);
    Step(2);  // everything started, the first pie made and offered
  }
  SlicePrefab* Display(int plate) const { return plates[plate]->_dummySlice.get(); }
  /// A tap on a plate (its Tap fires on every press) and the frame in which the pie comes.
  void TapPlate(int plate) {
    Pulse(taps[plate]);
    Step();
  }

  SlicesGameController* game = nullptr;
  std::vector<Tap*> taps;
  std::vector<SliceReciver*> plates;
};
}  // namespace

TEST(SlicePrefabCounts, APieHasOneSliceFiveTimesInEightTwoInEightOneInEightAllDistinct) {
  World world;
  Random::Init(5);
  SlicePrefab* pie = MakePie(GameObject::Create("Pie"));
  std::map<size_t, int> bySize;
  // 8000 draws should give about 5000, 2000 and 1000 pies of one, two and three slices. The
  // tolerance of 0.02 is 160 pies, more than three standard deviations for the commonest size, and
  // the fixed seed repeats the same draws on each run.
  constexpr int kPies = 8000;
  for (int i = 0; i < kPies; ++i) {
    const std::vector<int> slices = pie->GenerateSlicesIndices();
    ++bySize[slices.size()];
    EXPECT_EQ(Set(slices).size(), slices.size());
    for (int s : slices) EXPECT_TRUE(s >= 0 && s < 6);
  }
  EXPECT_NEAR(bySize[1] / double(kPies), 5 / 8.0, 0.02);
  EXPECT_NEAR(bySize[2] / double(kPies), 2 / 8.0, 0.02);
  EXPECT_NEAR(bySize[3] / double(kPies), 1 / 8.0, 0.02);
  // The lookups above create keys 1, 2 and 3 even if no pie had that size, so a count of three
  // means that no other size was drawn.
  EXPECT_EQ(bySize.size(), 3u);
}

TEST(SlicePrefabCounts, MoreSlicesThanPositionsGiveUpAndAnEmptyPieGetsPositionZero) {
  World world;
  Random::Init(5);
  SlicePrefab* pie = MakePie(GameObject::Create("Pie"), 2);
  pie->sliceCapacity = 2;
  pie->maxSliceCount = 3;
  // Two positions cannot give three distinct indices, so a draw that wants three has to end with
  // two at most instead of searching on.
  for (int i = 0; i < 200; ++i) EXPECT_LE(pie->GenerateSlicesIndices().size(), 2u);
  pie->sliceCapacity = 0;
  EXPECT_EQ(pie->GenerateSlicesIndices(), (std::vector<int>{0}));
}

TEST_F(SliceGameTest, APieFitsOnlyAPlateThatHoldsNoneOfItsSlicesAndAddsItsOwnAfterThePlates) {
  SlicePrefab* pie = plates[0]->_nextTarget.get();
  ASSERT_NE(pie, nullptr);
  EXPECT_EQ(plates[1]->_nextTarget.get(), pie) << "every fitting plate is offered the same pie";
  // The random slices are replaced by known ones: {0, 3} shares nothing with {1, 2, 4} but shares
  // 3 with the second plate's {3}.
  pie->SetChildrenIndices({0, 3});
  Display(0)->SetChildrenIndices({1, 2, 4});
  Display(1)->SetChildrenIndices({3});
  EXPECT_TRUE(plates[0]->IsSliceComplementary(pie));
  EXPECT_FALSE(plates[1]->IsSliceComplementary(pie));
  TapPlate(0);
  EXPECT_EQ(Display(0)->ChildrenIndices(), (std::vector<int>{1, 2, 4, 0, 3}));
  // Pictures are shown by position, not by order of arrival: the list ends in 0, 3, yet the one
  // picture left hidden is position 5.
  std::vector<bool> shown;
  for (const Ref<GameObject>& slice : Display(0)->_children) shown.push_back(slice->activeSelf());
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, true, false}));
  EXPECT_FALSE(plates[0]->Complete) << "a pulse per pie";
}

TEST_F(SliceGameTest, APieOfferedToTwoPlatesGoesToTheFirstTappedOnly) {
  // Copied before the taps, because the pie itself is used up when it arrives.
  const std::vector<int> slices = plates[0]->_nextTarget->ChildrenIndices();
  Pulse(taps[0]);
  Pulse(taps[1]);  // the pie is claimed already
  Step();
  EXPECT_EQ(Display(0)->ChildrenIndices(), slices);
  EXPECT_TRUE(Display(1)->ChildrenIndices().empty());
  EXPECT_EQ(plates[1]->target.get(), nullptr);
}

TEST_F(SliceGameTest, APlateThatCannotTakeTheNewPieKeepsItsOldOfferAndIgnoresTaps) {
  TapPlate(0);
  // Before the next pie is offered: the first plate empty again, the second full.
  Display(0)->SetChildrenIndices({});
  // One plate must still fit the next pie, or the level would restart instead of making an offer.
  Display(1)->SetChildrenIndices({0, 1, 2, 3, 4, 5});
  Step();
  SlicePrefab* second = plates[0]->_nextTarget.get();
  ASSERT_NE(second, nullptr);
  TapPlate(1);
  EXPECT_EQ(plates[1]->target.get(), nullptr);
  EXPECT_FALSE(second->IsMagneting);
}

TEST_F(SliceGameTest, APieDestroyedAfterItsOfferIsNoneOffered) {
  SlicePrefab* pie = plates[0]->_nextTarget.get();
  Object::Destroy(pie->gameObject());
  Step();
  EXPECT_EQ(plates[0]->_nextTarget.get(), nullptr);
  TapPlate(0);
  EXPECT_EQ(plates[0]->target.get(), nullptr);
  EXPECT_TRUE(Display(0)->ChildrenIndices().empty());
}

TEST_F(SliceGameTest, AFullPlateWinsBeforeTheNextPieIsMade) {
  SlicePrefab* pie = plates[0]->_nextTarget.get();
  std::vector<int> rest;
  // Collects the positions the pie lacks, so that the tap fills the plate whatever was drawn: a
  // pie of {2} leaves 0, 1, 3, 4 and 5.
  for (int i = 0; i < 6; ++i)
    if (!Set(pie->ChildrenIndices()).contains(i)) rest.push_back(i);
  Display(0)->SetChildrenIndices(rest);
  int madeBefore = static_cast<int>(game->transform()->childCount());
  TapPlate(0);
  EXPECT_TRUE(game->Complete);
  EXPECT_TRUE(level->complete);
  EXPECT_FALSE(plates[0]->Complete) << "the plate's own completion comes after the win and is ignored";
  // The next pie would normally be offered one step after the arrival, so three steps are enough
  // to show that none comes.
  Step(3);
  EXPECT_EQ(static_cast<int>(game->transform()->childCount()), madeBefore - 1) << "the pie gone, no new one";
  EXPECT_FALSE(level->restarting);
}

TEST_F(SliceGameTest, APieThatFitsNoPlateRestartsTheLevel) {
  // The second pie: both plates already hold every position.
  TapPlate(0);
  Display(0)->SetChildrenIndices({0, 1, 2, 3, 4, 5});
  Display(1)->SetChildrenIndices({0, 1, 2, 3, 4, 5});
  EXPECT_FALSE(level->restarting);
  // The plates were filled after the first pie had landed, so this step deals the second pie and
  // finds no plate for it.
  Step();
  EXPECT_TRUE(level->restarting);
}
