/*
 * Tests a slot machine made of reels, each a strip of icons moved up and down by a drag or by a
 * tween. A reel let go by hand snaps to an icon and then reports, and the machine completes once
 * its reels all show their winning icons. The lever takes another path: it spins the reels for a
 * fixed time and leaves them off the winning icon, without a report. Time is counted in frames,
 * sixty to the second.
 */
#include "components/input/SpinBars.h"

#include "components/input/TapAndMove.h"
#include "components/input/TapAndRotate.h"
#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "tests/support/LevelFixture.h"

namespace {
class SpinBarsTest : public LevelFixture {
 protected:
  /// A reel of `icons` icons 3 units apart, winning on `win`, with its strip and its drag; the
  /// machine (when given) is wired to it. Fields are set before the objects wake, as a template's.
  SpinBarController* Reel(int icons, int win) {
    GameObject* o = Object("reel");
    // An inactive object does not wake its components, so the fields below are in place by the
    // time it is activated.
    o->SetActive(false);
    GameObject* strip = GameObject::Create("strip", o->transform());
    auto* drag = o->AddComponent<TapAndMove>();
    drag->target = strip->transform(), drag->useMinMaxBounds = true, drag->lockX = true;
    auto* reel = o->AddComponent<SpinBarController>();
    reel->slotLine = strip, reel->tapAndMoveComponent = drag, reel->iconsCount = icons, reel->winIndex = win;
    o->SetActive(true);
    return reel;
  }
  SpinController* Machine(std::vector<SpinBarController*> reels) {
    GameObject* o = Object("machine");
    o->SetActive(false);
    auto* lever = o->AddComponent<TapAndRotateX>();
    auto* machine = o->AddComponent<SpinController>();
    machine->tapAndRotateX = lever;
    for (SpinBarController* r : reels) machine->spinBarControllers.push_back(r);
    o->SetActive(true);
    return machine;
  }
  static float Y(SpinBarController* reel) { return reel->slotLine->transform()->localPosition().y; }
  static void SetY(SpinBarController* reel, float y) { reel->slotLine->transform()->SetLocalPosition({0, y, 0}); }
};
}  // namespace

TEST_F(SpinBarsTest, AReleasedReelSnapsToTheNearestIconThenReports) {
  struct Case {
    float spacings;
    int index;
  };
  // Halves go to the even icon.
  const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {2.4f, 2}, {0.6f, 1}, {6.9f, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spacings);
    SpinBarController* reel = Reel(7, 0);
    int reports = 0;
    reel->onChangedValue = [&] { ++reports; };
    SetY(reel, c.spacings * 3);
    // Called directly, in place of the end of a drag.
    reel->OnUpdateLinePosition();
    Step(19);  // the snap takes oneSpinTime / 3, 20 frames
    EXPECT_EQ(reports, 0);
    Step(2);
    EXPECT_EQ(reports, 1);
    EXPECT_NEAR(Y(reel), c.index * 3, 1e-4);
    EXPECT_EQ(reel->currentIndex, c.index);
    Object::Destroy(reel->gameObject());
    Step();
  }
}

TEST_F(SpinBarsTest, TheDragKeepsTheStripOnItsTravel) {
  SpinBarController* reel = Reel(7, 0);
  // Seven icons 3 apart give a travel from 0 to 21. The x and z offsets are put back to 0 as well.
  for (auto [y, kept] : {std::pair{-4.0f, 0.0f}, {10.0f, 10.0f}, {25.0f, 21.0f}}) {
    reel->slotLine->transform()->SetLocalPosition({1, y, 2});
    reel->tapAndMoveComponent->UpdateMinMaxBounds();
    EXPECT_EQ(reel->slotLine->transform()->localPosition(), (Vector3{0, kept, 0}));
  }
}

TEST_F(SpinBarsTest, TheLeverSpinsEveryReelAndStopsThemOffTheirWinningIcon) {
  // The stop is random, so a range of seeds is tried; a single one could miss the winning icon by
  // luck.
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    Random::Init(seed);
    SpinBarController* small = Reel(2, 1);
    SpinBarController* wide = Reel(7, 3);
    SpinController* machine = Machine({small, wide});
    int reports = 0;
    // The field holds one function rather than a list, so this has to follow the building of the
    // machine to replace what is there.
    small->onChangedValue = wide->onChangedValue = [&] { ++reports; };
    SetY(wide, 5);
    machine->tapAndRotateX->onStopTracking.Invoke();
    // The spin begins from the bottom of the strip, wherever the reel stood before.
    EXPECT_EQ(Y(wide), 0);
    // Three loops of a second: up the strip, back to 0, three times.
    Step(30);
    // Half a loop is half of 21 units; 60 frames later the next loop is at the same point.
    EXPECT_NEAR(Y(wide), 10.5f, 0.4f);
    Step(60);
    EXPECT_NEAR(Y(wide), 10.5f, 0.4f);
    // This makes 179 frames of the 180 that three loops take, so the tween is still alive.
    Step(89);
    EXPECT_TRUE(Tween::IsTweening(wide->slotLine.get()));
    Step(2);
    EXPECT_FALSE(Tween::IsTweening(wide->slotLine.get()));
    // With two icons and the win on 1, only 0 is left to stop on.
    EXPECT_EQ(small->currentIndex, 0);
    EXPECT_NE(wide->currentIndex, 3);
    EXPECT_EQ(Y(wide), wide->currentIndex * 3.0f);
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(machine->Complete);
    Object::Destroy(small->gameObject()), Object::Destroy(wide->gameObject()), Object::Destroy(machine->gameObject());
    Step();
  }
  // The same seed stops on the same icons.
  auto stops = [this] {
    // Seeded inside the lambda, so that both runs draw the same numbers instead of the second
    // carrying on from the first.
    Random::Init(5);
    SpinBarController* reel = Reel(7, 3);
    reel->AnimateSlotWithDelay(0.33f);
    Step(200);
    const int index = reel->currentIndex;
    Object::Destroy(reel->gameObject());
    Step();
    return index;
  };
  EXPECT_EQ(stops(), stops());
}

TEST_F(SpinBarsTest, HandTurnedWinningReelsCompleteTheMachineAndLockIt) {
  SpinBarController* left = Reel(7, 2);
  SpinBarController* right = Reel(7, 5);
  SpinController* machine = Machine({left, right});
  // 6.4 / 3 is about 2.1, which snaps to icon 2; on the other reel 14.2 / 3 is about 4.7, which
  // snaps to 5.
  SetY(left, 6.4f);
  left->OnUpdateLinePosition();
  Step(25);
  EXPECT_EQ(left->currentIndex, 2);
  EXPECT_FALSE(machine->Complete);
  SetY(right, 14.2f);
  right->OnUpdateLinePosition();
  Step(25);
  EXPECT_TRUE(machine->Complete);
  EXPECT_FALSE(left->tapAndMoveComponent->enabled());
  EXPECT_FALSE(right->tapAndMoveComponent->enabled());

  // Once the level is won the lever spins nothing.
  level->complete = true;
  machine->SpinHandlerCompleteHandler();
  EXPECT_FALSE(Tween::IsTweening(left->slotLine.get()));
  // Still on icon 2 at 2 * 3 units; a spin would have sent the strip back to 0.
  EXPECT_EQ(Y(left), 6);
}

TEST_F(SpinBarsTest, DisablingTakesTheHandlersAway) {
  SpinBarController* reel = Reel(7, 0);
  SpinController* machine = Machine({reel});
  // The machine goes first and then the reel, after which neither may leave a handler on the other
  // objects.
  machine->SetEnabled(false);
  reel->SetEnabled(false);
  EXPECT_FALSE(reel->onChangedValue);
  EXPECT_TRUE(machine->tapAndRotateX->onStopTracking.empty());
  EXPECT_TRUE(reel->tapAndMoveComponent->onStopTracking.empty());
  EXPECT_TRUE(reel->tapAndMoveComponent->onUpdateBounds.empty());
}
