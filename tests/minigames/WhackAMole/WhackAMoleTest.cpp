#include "minigames/WhackAMole/WhackAMole.h"

#include <set>

#include "tests/minigames/WhackAMole/WhackAMoleFixture.h"

namespace {
class WhackAMoleTest : public WhackAMoleFixture {
 protected:
  void Build(int holeCount) {
    controller = MakeGame()->AddComponent<WhackAMoleGameController>();
    for (int i = 0; i < holeCount; ++i) controller->holes.emplace_back(AddHole<WhackAMoleHole>(i));
    AddPieces();
    Wake(controller);
  }
  WhackAMoleHole* Hole(int i) const { return controller->holes[i].get(); }
  int Current() const {
    for (size_t i = 0; i < controller->holes.size(); ++i)
      if (controller->holes[i].get() == controller->_currentHole.get()) return static_cast<int>(i);
    return -1;
  }
  /// The mole's height in its hole: 0 at the bottom, 1 at the top.
  float Height() const { return (mole->transform()->position().y + 1) / 2; }
  /// The hammer picked up where it lies and carried to `to`.
  void GrabHammer(Vector3 to) {
    Press(hammerDrag, 0, hammer->transform()->position());
    Move(0, to);
    Step();
  }

  WhackAMoleGameController* controller = nullptr;
};
}  // namespace

TEST_F(WhackAMoleTest, OneCycleRisesForHalfASecondAndSinksForTheOtherHalfThenTheMoleMoves) {
  Build(3);
  const int first = Current();
  ASSERT_GE(first, 0);
  EXPECT_EQ(mole->transform()->parent(), Hole(first)->bottom.get());
  EXPECT_EQ(Hole(first)->target.get(), mole->transform());
  Step(29);
  EXPECT_NEAR(Height(), 1, 1e-4f) << "the top at half the cycle";
  Step(15);
  EXPECT_NEAR(Height(), std::sin(0.75f * 3.14159265f), 0.02f);
  Step(15);
  EXPECT_NEAR(Height(), 0, 0.02f) << "back down after a second";
  EXPECT_EQ(Current(), first);
  Step(2);
  EXPECT_NE(Current(), first) << "a new hole after every rise and fall";
  EXPECT_EQ(Hole(first)->target.get(), nullptr);
  EXPECT_EQ(mole->transform()->parent(), Hole(Current())->bottom.get());
}

TEST_F(WhackAMoleTest, WithTwoHolesTheMoleComesUpInTheHoleFartherFromTheHammer) {
  Build(2);
  struct Case {
    Vector3 hammer;
    int expected;
  };
  for (const Case c : {Case{{0, -5, 0}, 1}, Case{{3, 2, 0}, 0}, Case{{1.4f, 0, 0}, 1}, Case{{1.5f, 0, 0}, 1}}) {
    for (int current = 0; current < 2; ++current) {
      hammer->transform()->SetPosition(c.hammer);
      controller->_currentHole = Hole(current);
      EXPECT_EQ(controller->GetRandomHole(), Hole(c.expected)) << c.hammer.x << " current " << current;
    }
  }
}

TEST_F(WhackAMoleTest, WithFourHolesTheMoleNeverReturnsToItsHoleNorComesUpNearestTheHammer) {
  Build(4);
  std::set<int> seen;
  for (int round = 0; round < 200; ++round) {
    const int current = round % 4, nearest = (round / 4) % 4;
    hammer->transform()->SetPosition({3.0f * nearest, -0.5f, 0});
    controller->_currentHole = Hole(current);
    const WhackAMoleHole* chosen = controller->GetRandomHole();
    ASSERT_NE(chosen, nullptr);
    EXPECT_NE(chosen, Hole(current));
    EXPECT_NE(chosen, Hole(nearest));
    for (int i = 0; i < 4; ++i)
      if (chosen == Hole(i)) seen.insert(i);
  }
  EXPECT_EQ(seen.size(), 4u) << "every hole comes up in its turn";
}

// Two holes with the hammer lying nearest hole 0: after the first cycle the mole is in hole 1.
// A third of the way up, the hammer is carried to 1.5 units from hole 1 (inside its danger
// distance of 2): the mole turns at the same height. Kept there, it sinks at double speed (a
// third of a cycle at 2 per second, 10 frames); dropped at once, at normal speed again (18).
class WhackAMoleDangerTest : public WhackAMoleTest {
 protected:
  /// Frames from the turn to the end of the cycle.
  int FramesToSinkAfterTheTurn(bool drop) {
    Build(2);
    Step(61 + 18);
    EXPECT_EQ(Current(), 1);
    GrabHammer({3, -1.5f, 0});  // arrives in this frame's late update
    const float before = Height();
    Step();
    EXPECT_LT(Height(), before) << "now sinking";
    EXPECT_NEAR(Height(), before, 0.08f) << "from the same height";
    if (drop) Release(hammerDrag, 0);
    int frames = drop ? 1 : 0;
    for (; Current() == 1 && frames < 60; ++frames) Step();
    return frames;
  }
};

TEST_F(WhackAMoleDangerTest, KeptNearTheHoleTheHammerMakesTheRisingMoleTurnAndSinkAtDoubleSpeed) {
  EXPECT_LE(FramesToSinkAfterTheTurn(false), 12);
}

TEST_F(WhackAMoleDangerTest, DroppingTheHammerRestoresTheNormalSpeed) { EXPECT_GE(FramesToSinkAfterTheTurn(true), 15); }

TEST_F(WhackAMoleTest, TheHitZoneIsOffWhileTheHammerIsHeldAndOnTheFrameAfterItIsDropped) {
  Build(3);
  EXPECT_TRUE(hit->enabled());
  GrabHammer({-2, -5, 0});
  EXPECT_FALSE(hit->enabled());
  Release(hammerDrag, 0);
  EXPECT_FALSE(hit->enabled()) << "the drop is seen by the next late update";
  Step();
  EXPECT_TRUE(hit->enabled());
}

TEST_F(WhackAMoleTest, AMoleThatWasNeverDraggedStillRisesAndAHeldOnePausesOutOfTheHole) {
  Build(3);
  Step(10);
  EXPECT_GT(Height(), 0.4f) << "an untouched mole is not held";
  WhackAMoleHole* hole = Hole(Current());
  Press(moleDrag, 1, mole->transform()->position());
  Step();
  EXPECT_EQ(mole->transform()->parent(), game->transform()) << "lifted under the hole's parent";
  EXPECT_EQ(game->transform()->GetChild(game->transform()->childCount() - 1), mole->transform()) << "drawn last";
  Step(120);
  EXPECT_EQ(controller->_currentHole.get(), hole) << "the cycle does not advance while held";
  Release(moleDrag, 1);
  Step();
  EXPECT_EQ(mole->transform()->parent(), hole->bottom.get()) << "back in the hole";
  Step(60);
  EXPECT_NE(controller->_currentHole.get(), hole) << "the cycle went on";
}

TEST_F(WhackAMoleTest, AtTheWinTheMoleLeavesTheHoleAndItsCycleStops) {
  Build(3);
  WinLevelOn(hit);
  Step(20);
  WhackAMoleHole* hole = Hole(Current());
  hammer->transform()->SetPosition(mole->transform()->position());
  Step(2);
  ASSERT_TRUE(level->complete);
  EXPECT_EQ(mole->transform()->parent(), game->transform());
  const Vector3 at = mole->transform()->position();
  Step(120);
  EXPECT_EQ(controller->_currentHole.get(), hole);
  EXPECT_EQ(mole->transform()->position(), at);
}
