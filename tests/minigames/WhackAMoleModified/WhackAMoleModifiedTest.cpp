#include "minigames/WhackAMoleModified/WhackAMoleModified.h"

#include "tests/minigames/WhackAMole/WhackAMoleFixture.h"

namespace {
// Three draggable holes: hole 0 may swallow holes 1 and 2, hole 1 may swallow hole 2, hole 2
// swallows nothing; a swallowing radius of 1. The hole components start disabled and the hit
// zone too, as in a template.
class WhackAMoleModifiedTest : public WhackAMoleFixture {
 protected:
  void SetUp() override {
    WhackAMoleFixture::SetUp();
    controller = MakeGame()->AddComponent<WhackAMoleModifiedGameController>();
    for (int i = 0; i < 3; ++i) {
      holes[i] = AddHole<WhackAMoleHoleModified>(i);
      holes[i]->SetEnabled(false);  // SetTarget enables the hole that takes the mole
      holes[i]->gameController = controller;
      holeObjects[i] = holes[i]->gameObject();
      drags[i] = holeObjects[i]->AddComponent<TapAndMove>();
      swallows[i] = holeObjects[i]->AddComponent<WhackAMoleReciver>();
      swallows[i]->radius = 1;
      controller->holes.emplace_back(holes[i]);
    }
    swallows[0]->targets = {holeObjects[1], holeObjects[2]};
    swallows[1]->targets = {holeObjects[2]};
    AddPieces();
    hit->SetEnabled(false);
    Wake(controller);
  }
  int Current() const {
    for (int i = 0; i < 3; ++i)
      if (controller->_currentHole.get() == holes[i]) return i;
    return -1;
  }
  /// The mole's height in its hole: 0 at the bottom, 1 at the top.
  float Height() const { return (mole->transform()->position().y - mole->transform()->parent()->position().y) / 2; }
  /// Hole `i` picked up by finger `finger` and carried to `to`, still held; the swallowing
  /// test sees it there on the next frame.
  void DragHole(int i, Vector3 to, int finger = 0) {
    Press(drags[i], finger, holeObjects[i]->transform()->position());
    Move(finger, to);
    Step(2);
  }
  void DropHole(int i, int finger = 0) { Release(drags[i], finger); }
  /// Both merges: hole 0 swallows hole 1, then hole 2, and comes back home.
  void MergeAll() {
    DragHole(0, {3, 0, 0});
    Move(0, {6, 0, 0});
    Step(2);
    Move(0, {0, 0, 0});
    Step();
    DropHole(0);
  }

  GameObject* holeObjects[3] = {};
  WhackAMoleHoleModified* holes[3] = {};
  TapAndMove* drags[3] = {};
  WhackAMoleReciver* swallows[3] = {};
  WhackAMoleModifiedGameController* controller = nullptr;
};
}  // namespace

TEST_F(WhackAMoleModifiedTest, ADraggedHoleSwallowsOnlyItsTargetsAndEachOnce) {
  DragHole(2, {0, 0, 0});  // hole 2 may swallow nothing
  EXPECT_TRUE(holeObjects[0]->activeSelf());
  DropHole(2);
  DragHole(2, {6, 0, 0});
  DropHole(2);

  std::vector<GameObject*> swallowed;
  swallows[0]->onNext.Add([&](GameObject* o) { swallowed.push_back(o); });
  DragHole(0, {3, 0, 0});
  EXPECT_FALSE(holeObjects[1]->activeSelf());
  EXPECT_EQ(controller->holes.size(), 2u);
  EXPECT_EQ(controller->_recivers.size(), 2u);
  EXPECT_EQ(swallowed, (std::vector<GameObject*>{holeObjects[1]}));
  EXPECT_EQ(swallows[0]->completes, (std::vector<bool>{true, false}));
  holeObjects[1]->SetActive(true);  // back on the board, it is not swallowed a second time
  Step(3);
  EXPECT_EQ(swallowed.size(), 1u);
  EXPECT_FALSE(hit->enabled()) << "two holes left: the mole still dodges";
}

TEST_F(WhackAMoleModifiedTest, AHoleDraggedAboutAwayFromItsTargetsChangesNothing) {
  DragHole(0, {0, 3, 0});
  Move(0, {1.5f, 3, 0});
  Step(3);
  DropHole(0);
  for (GameObject* o : holeObjects) EXPECT_TRUE(o->activeSelf());
  EXPECT_EQ(controller->holes.size(), 3u);
  EXPECT_EQ(swallows[0]->completes, (std::vector<bool>{false, false}));
}

TEST_F(WhackAMoleModifiedTest, TheLastHoleStopsDodgingAndTheHitZoneComesOn) {
  MergeAll();
  ASSERT_EQ(controller->holes.size(), 1u);
  EXPECT_TRUE(holes[0]->_lastManStanding);
  EXPECT_TRUE(hit->enabled());
  EXPECT_EQ(Current(), 0);
  EXPECT_EQ(mole->transform()->parent(), holes[0]->bottom.get()) << "the mole moved to the last hole";
  EXPECT_LT(holes[0]->_progress, 0.1f) << "a new cycle";

  holes[0]->_progress = 0;
  Press(hammerDrag, 0, hammer->transform()->position());
  Move(0, {1.2f, -0.5f, 0});  // hovering within the danger distance, beside the mole's path
  Step(29);
  EXPECT_NEAR(Height(), 1, 0.03f) << "a plain rise, half a cycle in half a second";
  Step(30);
  EXPECT_NEAR(Height(), 0, 0.03f);
  Step(2);
  EXPECT_EQ(Current(), 0) << "and again in the same hole";
  EXPECT_LT(holes[0]->_progress, 0.1f);
}

TEST_F(WhackAMoleModifiedTest, AMoleInAHoleDraggedNearTheRestingHammerSinksAtDoubleSpeed) {
  Step(10);
  const int i = Current();
  ASSERT_GE(i, 0);
  holes[i]->_progress = 0.25f;
  DragHole(i, {1.5f, -5, 0}, 1);  // 1.5 from the hammer, away from the other holes
  EXPECT_GT(holes[i]->_progress, 0.7f) << "turned at the same height";
  const float before = holes[i]->_progress;
  Step();
  EXPECT_NEAR(holes[i]->_progress - before, 2 * kDt, 1e-4f) << "double speed";
  Step(8);
  EXPECT_NE(Current(), i) << "the cycle ended early";
}

TEST_F(WhackAMoleModifiedTest, TheWinStopsTheMoleWithoutDrawingHoleAfterHole) {
  Step(10);
  const WhackAMoleHole* hole = controller->_currentHole.get();
  MyRandom draws = URandom::gameplay();
  level->complete = true;
  Step(5);
  EXPECT_EQ(controller->_currentHole.get(), hole);
  for (const WhackAMoleHoleModified* h : holes) EXPECT_FALSE(h->enabled());
  EXPECT_EQ(mole->transform()->parent(), game->transform()) << "let out of the hole";
  EXPECT_EQ(URandom::gameplay().Range(0, 1 << 20), draws.Range(0, 1 << 20)) << "no further draws";
}

TEST_F(WhackAMoleModifiedTest, ClearingTheLevelChoosesNoFurtherHoles) {
  Step(10);
  MyRandom draws = URandom::gameplay();
  Object::Destroy(level->gameObject());
  Step();
  EXPECT_EQ(URandom::gameplay().Range(0, 1 << 20), draws.Range(0, 1 << 20));
}
