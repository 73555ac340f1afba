/*
 * Checks receivers, zones that complete when their target object is inside a range and, if asked,
 * pull it to their centre, turn it or hide it. The target carries a drag component that a receiver
 * disables on taking it, so many checks read both the completion and the drag. Further tests cover
 * losing a target again, objects destroyed in the middle of a pull, and the opposite kind, which
 * completes when its target is far enough away.
 */
#include "components/receivers/Reciver.h"
#include "components/input/TapAndMove.h"
#include "tests/support/LevelFixture.h"

namespace {
class ReciverTest : public LevelFixture {
 protected:
  // The identity wrapper keeps the compiler from deducing R from the setup argument, so a plain
  // lambda converts and R is Reciver unless named in the call.
  template <class R = Reciver>
  R* MakeReciver(Vector3 targetAt, const std::type_identity_t<std::function<void(R&)>>& setup = {}, float targetAngle = 0) {
    ball = Object("ball", targetAt);
    ball->transform()->SetLocalEulerAngles({0, 0, targetAngle});
    drag = ball->AddComponent<TapAndMove>();
    R* r = Object("zone")->template AddComponent<R>();
    r->target = ball;
    // Runs before the first frame, so the receiver never works with half-set fields. That frame
    // already counts: a target placed in range can be received before this helper returns.
    if (setup) setup(*r);
    Step();
    return r;
  }
  // Both point to the objects of the latest MakeReciver call. Loops destroy the old ball before
  // making another, since the helper overwrites the pointer without destroying anything.
  GameObject* ball = nullptr;
  TapAndMove* drag = nullptr;
};
}  // namespace

TEST_F(ReciverTest, RangesAndTheAngleWindow) {
  struct Case {
    const char* name;
    Vector3 at;
    float angle;
    std::function<void(Reciver&)> setup;
    bool received;
  };
  auto window = [](float target) {
    return [target](Reciver& r) { r.useAngle = true, r.targetAngle = target, r.deltaAngle = 20; };
  };
  // With a deltaAngle of 20 an angle 15 degrees off is received and one 25 off is not. The
  // difference is taken round the circle: 350 is 10 away from 0, while 330 is 40 away from 10.
  const Case cases[] = {
      {"1.9 of radius 2", {1.9f, 0, 0}, 0, {}, true},
      {"2.1 of radius 2", {0, -2.1f, 0}, 0, {}, false},
      {"105 for 90", {}, 105, window(90), true},
      {"115 for 90", {}, 115, window(90), false},
      {"350 for 0", {}, 350, window(0), true},
      {"330 for 10", {}, 330, window(10), false},
  };
  for (const Case& c : cases) {
    Reciver* r = MakeReciver(c.at, c.setup, c.angle);
    EXPECT_EQ(r->Complete, c.received) << c.name;
    EXPECT_EQ(drag->enabled(), !c.received) << c.name;  // received: the drag is taken over
    // The zone and the ball go together, and the step lets the destruction finish before the next
    // case puts its own pair in the same place.
    Object::Destroy(r->gameObject());
    Object::Destroy(ball);
    Step();
  }
  // The rectangle of half sizes 1 and 3.
  for (auto [at, received] : {std::pair{Vector3{0.9f, 2.9f, 0}, true}, std::pair{Vector3{1.1f, 0, 0}, false}}) {
    auto* r = MakeReciver<RectReciver>(at, [](RectReciver& r) { r.horizontalRadius = 1, r.verticalRadius = 3; });
    EXPECT_EQ(r->Complete, received) << at.x;
    Object::Destroy(r->gameObject());
    Object::Destroy(ball);
    Step();
  }
}

TEST_F(ReciverTest, AHeldTargetIsReceivedOnlyOnceLetGoAndBackAtRest) {
  Reciver* r = MakeReciver({3, 0, 0}, [](Reciver& r) { r.needDeactiveTargetForComplete = true; });
  // The order matters, as one receiver serves both rounds: the glide must come first because it
  // leaves the receiver not complete and the ball back at {3, 0, 0}, where the second press
  // starts.
  for (bool glideBack : {true, false}) {
    drag->returnToStartAfterUntup = glideBack;
    Press(drag, 0, {3, 0, 0});
    Move(0, {0.5f, 0, 0});
    Step(2);
    EXPECT_FALSE(r->Complete);  // held inside the range
    Release(drag, 0);
    Step();
    // Gliding back through the range it is not received; let go without a glide it is.
    EXPECT_EQ(r->Complete, !glideBack);
    Step(120);
    EXPECT_EQ(r->Complete, !glideBack);
  }
}

TEST_F(ReciverTest, PullsCompletesAndSnaps) {
  for (bool before : {false, true}) {
    std::vector<int> completedAt;
    int frame = 0;
    Reciver* r = MakeReciver({1, 1, 0}, [&](Reciver& r) {
      r.magnetTarget = true, r.completeBeforeMagnet = before;
      // The frame counter is still 0 during the step inside MakeReciver, so a completion at the
      // start of the pull is recorded as 0 and one at its end as a later frame.
      r.onComplete.Add([&] { completedAt.push_back(frame); });
    });
    // Leaves as soon as the ball is on the centre; a pull that never gets there runs to 120 and
    // fails the check for 60.
    for (; frame < 120 && ball->transform()->position() != Vector3{}; ++frame) Step();
    ASSERT_EQ(completedAt.size(), 1u);
    EXPECT_EQ(completedAt[0] == 0, before);  // first frame of the pull, or its end
    EXPECT_LT(frame, 60);
    EXPECT_EQ(ball->transform()->position(), Vector3(0, 0, 0));
    Object::Destroy(r->gameObject());
    Object::Destroy(ball);
    Step();
  }
}

TEST_F(ReciverTest, TheEasedTurnEndsAcrossZeroDegrees) {
  Reciver* r = MakeReciver(
      {0.5f, 0, 0},
      [](Reciver& r) {
        r.magnetTarget = r.setRotation = true;
        r.transform()->SetLocalEulerAngles({0, 0, 5});
      },
      340);
  Step(90);
  EXPECT_TRUE(r->Complete);
  // Compared as a difference on the circle, so the result does not depend on which way round the
  // angle was written. From 340 to 5 the short way is 25 degrees.
  EXPECT_NEAR(Mathf::DeltaAngle(ball->transform()->localEulerAngles().z, 5), 0, 1e-3f);
}

TEST_F(ReciverTest, ATapAndMoveReciverIsLostWhenTheTargetLeavesTheRange) {
  for (bool dontReset : {false, true}) {
    auto* r = MakeReciver<TapAndMoveReciver>({1, 0, 0}, [&](TapAndMoveReciver& r) {
      r.canLostTarget = true, r.dontResetAfterComplete = dontReset;
    });
    Step();
    ASSERT_TRUE(r->Complete);
    Step(5);
    EXPECT_TRUE(r->Complete);  // waits for the drag to be enabled again
    // Receiving the target disabled its drag; enabling it by hand stands for the player getting
    // hold of it again, after which leaving the range counts.
    drag->SetEnabled(true);
    Step();
    EXPECT_TRUE(r->Complete);  // still in range
    ball->transform()->SetPosition({5, 0, 0});
    Step(2);
    // Both rounds take the target out of range, but dontResetAfterComplete keeps the completion.
    EXPECT_EQ(r->Complete, dontReset);
    Object::Destroy(r->gameObject());
    Object::Destroy(ball);
    Step();
  }
}

TEST_F(ReciverTest, ALostTargetWithoutATapResetsHalfASecondAfterItRests) {
  Reciver* r = MakeReciver({1, 0, 0}, [](Reciver& r) { r.canLostTarget = true; });
  ASSERT_TRUE(r->Complete);
  drag->SetEnabled(true);
  for (int i = 1; i <= 5; ++i) {  // dragged out over five frames
    // A new position in every frame keeps the target from being at rest, so the wait can't run out
    // during the drag.
    ball->transform()->SetPosition({1.0f + i, 0, 0});
    Step();
  }
  Step(2);  // at rest
  EXPECT_TRUE(r->Complete);
  // Together with the two steps above this makes 29 frames, just under the half second of 30; the
  // next five go past it.
  Step(27);
  EXPECT_TRUE(r->Complete);
  Step(5);
  EXPECT_FALSE(r->Complete);
}

TEST_F(ReciverTest, APullEndsQuietlyWhenTheLevelOrTheTargetGoesMidway) {
  // The low speed leaves the ball still on its way after ten frames. Hiding is switched on so that
  // a pull wrongly running to its end would show as an inactive ball.
  auto slowPull = [](Reciver& r) {
    r.magnetTarget = r.linearMovement = r.hideTarget = true;
    r.magnetSpeed = 0.5f, r.radius = 5;
  };
  // The level is reloaded: the receiver goes, a target kept outside it is not touched again.
  GameObject* outside = GameObject::Create("outside");
  Reciver* r = MakeReciver({3, 0, 0}, slowPull);
  // Moved out of the level, the ball survives the level's destruction and can show whether the
  // pull still touches it.
  ball->transform()->SetParent(outside->transform());
  Step(10);
  ASSERT_FALSE(r->Complete);
  Object::Destroy(level->gameObject());
  Step();  // the level goes at the end of this frame
  const Vector3 midway = ball->transform()->position();
  EXPECT_LT(midway.x, 3.0f);
  Step(150);
  EXPECT_EQ(ball->transform()->position(), midway);
  EXPECT_TRUE(ball->activeSelf());

  // The target goes: the receiver stays, not complete.
  level = GameObject::Create("Level0002")->AddComponent<BaseLevel>();
  // The old level was destroyed above, so the controller is given the new one before another
  // receiver is built.
  controller->currentLevel = level;
  r = MakeReciver({3, 0, 0}, slowPull);
  Step(10);
  Object::Destroy(ball);
  Step(150);
  EXPECT_FALSE(r->Complete);
  EXPECT_TRUE(r->_isMagneting);
}

TEST_F(ReciverTest, AnUnReciverCompletesAtItsRadiusAndResetsWhenTheTargetIsBack) {
  auto* un = Object("home")->AddComponent<UnReciver>();
  ball = Object("ball", {9, 0, 0});
  drag = ball->AddComponent<TapAndMove>();
  un->target = ball;
  // No radius is set here, and the checks place its default at 10: the target at 9 is inside, at
  // exactly 10 it completes the receiver, and at 9.9 it resets it, which canReset allows.
  un->canReset = true;
  Step();
  EXPECT_FALSE(un->Complete);
  ball->transform()->SetPosition({10, 0, 0});
  Step();
  EXPECT_TRUE(un->Complete);
  EXPECT_FALSE(drag->enabled());
  ball->transform()->SetPosition({9.9f, 0, 0});
  Step();
  EXPECT_FALSE(un->Complete);
}
