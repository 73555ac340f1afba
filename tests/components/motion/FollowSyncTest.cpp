/*
 * Checks the components that copy a target's position, scale or rotation, and the one that drives
 * a body towards a goal. Followers work in the late update, so they pick up moves made in Update
 * of the same frame. The tests move the target, step and compare, and also cover what happens when
 * the target is destroyed, a range is empty or an end trigger completes. The last test calls
 * LateUpdate itself, which keeps physics out of the result.
 */
#include "components/motion/FollowSync.h"

#include "engine/physics/Rigidbody2D.h"
#include "tests/support/LevelFixture.h"

namespace {
class FollowSyncTest : public LevelFixture {
 protected:
  static void ExpectAt(Transform* t, Vector3 expected) {
    EXPECT_NEAR(t->position().x, expected.x, 1e-4);
    EXPECT_NEAR(t->position().y, expected.y, 1e-4);
    EXPECT_NEAR(t->position().z, expected.z, 1e-4);
  }
  /// Moves `o` in the frame update, before the followers' late update.
  class Mover : public Behaviour {
   public:
    Vector3 step;
    void Update() override { transform()->SetPosition(transform()->position() + step); }
  };
};
}  // namespace

TEST_F(FollowSyncTest, SyncPositionAddsTargetMinusOwnAndTheMultiplier) {
  GameObject* target = Object("target", {4, 2, 0});
  auto* zero = Object("zero", {9, 9, 0})->AddComponent<SyncPosition>();
  // With zeroOffset the start position (9, 9) plays no part: (4, 2) * 0.5 + (0, 1) = (2, 2).
  zero->target = target->transform(), zero->zeroOffset = true, zero->multyPosition = 0.5f, zero->customOffset = {0, 1, 0};
  auto* offset = Object("offset", {1, 1, 0})->AddComponent<SyncPosition>();
  offset->target = target->transform();
  Step();
  ExpectAt(zero->transform(), {2, 2, 0});
  // The offset is target minus own start, (4, 2) - (1, 1) = (3, 1), and it is added to the target.
  // It is taken once: when the target moves by 1, so does the follower.
  ExpectAt(offset->transform(), {7, 3, 0});  // 2 x target - own start
  target->transform()->SetPosition({5, 2, 0});
  Step();
  ExpectAt(offset->transform(), {8, 3, 0});
}

TEST_F(FollowSyncTest, FollowersSeeTheFramesMovesAndStopWhenTheTargetGoes) {
  GameObject* target = Object("target", {0, 0, 0});
  target->AddComponent<Mover>()->step = {1, 0, 0};
  target->transform()->SetLocalScale({2, 2, 2});
  target->transform()->SetEulerAngles({0, 0, 30});
  auto* sync = Object("sync")->AddComponent<SyncPosition>();
  sync->target = target->transform(), sync->zeroOffset = true;
  auto* scale = Object("scale")->AddComponent<SyncScale>();
  scale->target = target->transform(), scale->multyScale = 0.5f;
  GameObject* shadowObject = Object("shadow", {0, -3, 0});
  auto* shadow = shadowObject->AddComponent<Shadow>();
  shadow->target = target->transform(), shadow->minScale = {0.5f, 0.5f, 1}, shadow->maxScale = {1, 1, 1};
  shadow->minY = 0, shadow->maxY = 6;
  auto* frozen = Object("frozen")->AddComponent<FreezeRotation>();
  // Under a parent turned by 30 degrees, so an identity world rotation has to be restored against
  // the parent's.
  frozen->transform()->SetParent(target->transform());
  Step(3);
  ExpectAt(sync->transform(), {3, 0, 0});  // this frame's position, not the last one's
  EXPECT_EQ(scale->transform()->localScale(), (Vector3{1, 1, 1}));
  EXPECT_NEAR(shadowObject->transform()->position().x, 3, 1e-4);
  // The height is measured from the shadow at -3 up to the target at 0. Halfway through the range,
  // the scale is halfway between 1 and 0.5.
  EXPECT_NEAR(shadowObject->transform()->localScale().x, 0.75f, 1e-4);  // 3 of 6 units up
  EXPECT_NEAR(Quaternion::Angle(frozen->transform()->rotation(), Quaternion::identity()), 0, 1e-2);

  // The frozen object is a child of the target and goes with it, so it is not read again below.
  Object::Destroy(target);
  Step();
  const Vector3 last = sync->transform()->position();
  Step(3);
  // The reference turns null once the target is destroyed, and the followers then keep their last
  // values.
  EXPECT_EQ(sync->target.get(), nullptr);
  EXPECT_EQ(sync->transform()->position(), last);
  EXPECT_EQ(scale->transform()->localScale(), (Vector3{1, 1, 1}));
}

TEST_F(FollowSyncTest, ShadowScalesWithTheHeightAndSurvivesAnEmptyRange) {
  GameObject* ball = Object("ball", {2, 0, 0});
  GameObject* o = Object("shadow", {1, 0, 0});
  auto* shadow = o->AddComponent<Shadow>();
  shadow->target = ball->transform(), shadow->minScale = {0.2f, 0.2f, 1}, shadow->maxScale = {1, 1, 1};
  shadow->minY = 0, shadow->maxY = 2;
  Step();
  // The scale falls from 1 at minY to 0.2 at maxY, so height 1 gives 1 - 0.5 * 0.8 = 0.6. Heights
  // beyond either end are clamped to it.
  for (auto [height, scale] : {std::pair{0.0f, 1.0f}, {1.0f, 0.6f}, {2.0f, 0.2f}, {3.0f, 0.2f}, {-1.0f, 1.0f}}) {
    ball->transform()->SetPosition({5, height, 0});
    Step();
    EXPECT_NEAR(o->transform()->localScale().x, scale, 1e-4) << height;
    // The shadow started 1 to the left of the ball, so a ball at 5 puts it at 4; the ball's height
    // does not move it.
    EXPECT_NEAR(o->transform()->position().x, 4, 1e-4);  // keeps its start offset
    EXPECT_EQ(o->transform()->position().y, 0);
  }
  shadow->maxY = 0;  // no range: full size, never 0 / 0
  ball->transform()->SetPosition({5, 1, 0});
  Step();
  EXPECT_EQ(o->transform()->localScale(), (Vector3{1, 1, 1}));
}

TEST_F(FollowSyncTest, FollowerStopsWhereItWasWhenItsEndTriggerCompletes) {
  BaseTrigger* end = Object("end")->AddComponent<BaseTrigger>();
  GameObject* target = Object("target", {1, 2, 0});
  target->transform()->SetEulerAngles({0, 0, 45});
  GameObject* moved = Object("moved");
  auto* follower = Object("follower")->AddComponent<Follower>();
  follower->target = target->transform(), follower->transformToMove = moved->transform();
  follower->useWorldPosition = true, follower->useRotation = true, follower->endTrigger = end;
  Step();
  ExpectAt(moved->transform(), {1, 2, 0});
  EXPECT_NEAR(moved->transform()->eulerAngles().z, 45, 1e-3);
  // The end trigger completes before the target moves, so the follower must not take even one more
  // position.
  end->SetComplete();
  target->transform()->SetPosition({5, 5, 0});
  Step();
  ExpectAt(moved->transform(), {1, 2, 0});
  // Completion switched the follower off for good, so resetting the trigger does not bring it
  // back.
  end->Reset();
  Step();
  ExpectAt(moved->transform(), {1, 2, 0});  // it does not resume
  EXPECT_FALSE(follower->enabled());
}

TEST_F(FollowSyncTest, MoveToTargetDrivesTheBodyOnlyWhileTheConditionHoldsAndFarEnough) {
  BaseTrigger* go = Object("go")->AddComponent<BaseTrigger>();
  GameObject* goal = Object("goal", {0, 0, 0});
  GameObject* o = Object("car");
  auto* body = o->AddComponent<Rigidbody2D>();
  body->gravityScale = 0;
  auto* move = o->AddComponent<MoveToTarget>();
  move->condition = go, move->target = goal->transform(), move->rigidbody2D = body, move->speed = 3;
  struct Case {
    bool complete;
    Vector3 at;
    bool moves;
  };
  // The first place is 0.078 from the goal and still drives, the second is 0.064 away and counts
  // as arrived. The last two share one place and differ in the condition alone.
  for (const Case c : {Case{true, {-0.06f, -0.05f, 0}, true}, {true, {-0.05f, -0.04f, 0}, false},
                       {false, {-4, 0, 0}, false}, {true, {-4, 0, 0}, true}}) {
    if (c.complete) {
      go->SetComplete();
    } else {
      go->Reset();
    }
    // A velocity left over from elsewhere: the component has to replace it when it drives and
    // clear it when it does not, not merely leave it alone.
    body->SetVelocity({7, 7});  // pushed by something else
    o->transform()->SetPosition(c.at);
    move->LateUpdate();
    const Vector2 v = body->velocity();
    if (c.moves) {
      EXPECT_NEAR(v.magnitude(), 3, 1e-4) << c.at.x;
      // The goal is at the origin, so the body's position is also its direction away from the
      // goal, and the velocity must point the opposite way.
      const Vector2 away{c.at.x, c.at.y};
      EXPECT_NEAR(v.x / v.magnitude(), -away.x / away.magnitude(), 1e-4);
    } else {
      EXPECT_EQ(v, Vector2::zero()) << c.at.x;
    }
  }
}
