// Tweens: timing against whole frames, delay and the moment "from" is read, loops, cancelling,
// and targets that go away.

#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "tests/support/WorldFixture.h"

namespace {
// The target is made by a member initializer, which runs after the base constructor but before
// SetUp, so the world must accept new objects as soon as WorldFixture is constructed.
class TweenTest : public WorldFixture {
 protected:
  GameObject* object = GameObject::Create("target");
  float x() const { return object->transform()->position().x; }
};

TEST_F(TweenTest, RunsItsDurationInWholeFramesThenCompletesOnce) {
  int completions = 0;
  // Options are chained on the returned handle before the first step, so they are in place when
  // the tween first advances.
  TweenHandle t = Tween::Move(object, {60, 0, 0}, 1.0f).SetOnComplete([&] { ++completions; });
  EXPECT_GT(t.id(), 0);
  EXPECT_TRUE(Tween::IsTweening(t.id()));
  Step(30);
  EXPECT_NEAR(x(), 30.0f, 1e-3f);
  Step(29);
  EXPECT_EQ(completions, 0);
  Step(1);  // 60 frames of 1/60 s: done on the 60th
  EXPECT_FLOAT_EQ(x(), 60.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Tween::IsTweening(t.id()));
  Step(10);
  EXPECT_EQ(completions, 1);
  EXPECT_GT(Tween::MoveLocal(object, {0, 0, 0}, 1).id(), t.id());  // ids are never reused
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayIsOver) {
  // Delay and duration are 30 frames each. After 15 + 30 frames the tween is halfway from 50 to
  // 100, at 75; a start read at creation would have given 50.
  Tween::Move(object, {100, 0, 0}, 0.5f).SetDelay(0.5f);
  Step(15);
  EXPECT_FLOAT_EQ(x(), 0.0f);
  object->transform()->SetPosition({50, 0, 0});  // moved while the tween waits
  Step(15 + 15);
  EXPECT_NEAR(x(), 75.0f, 1e-3f);  // halfway from where it was when the tween started
}

// The value at 1.5 s is 50 in each case, so the end tells the modes apart: two ping-pong plays
// finish back at 0, three at 100. A count of -1 never completes, and after ten whole plays an
// endless restart stands at the start of the next one, 0, not at 100.
TEST_F(TweenTest, LoopsRestartPingPongOrGoOnForEver) {
  struct Case {
    int count;
    LoopType type;
    float atOneAndAHalf;  // seconds, eased linearly over plays of 1 s from 0 to 100
    float atTheEnd;       // after 10 s
    bool completes;
  } cases[] = {{2, LoopType::Restart, 50, 100, true},
               {2, LoopType::PingPong, 50, 0, true},
               {3, LoopType::PingPong, 50, 100, true},
               {-1, LoopType::PingPong, 50, 0, false},
               {-1, LoopType::Restart, 50, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << (c.type == LoopType::PingPong ? " ping-pong" : " restart"));
    // The tween reads its start from the target, so a position left at 100 by the case before
    // would leave nothing to move.
    object->transform()->SetPosition({0, 0, 0});
    bool completed = false;
    Tween::Move(object, {100, 0, 0}, 1.0f).SetLoops(c.count, c.type).SetOnComplete([&] { completed = true; });
    Step(90);
    EXPECT_NEAR(x(), c.atOneAndAHalf, 1e-2f);
    // 90 + 510 frames make the 10 s of the table.
    Step(510);
    EXPECT_NEAR(x(), c.atTheEnd, 1e-2f);
    EXPECT_EQ(completed, c.completes);
    // Endless tweens would otherwise run on into the next case, pulling at the same object and
    // holding a reference to a `completed` that is gone.
    Tween::Cancel(object);
  }
}

TEST_F(TweenTest, CancelByIdOrTargetStopsWithoutTheCallbackUnlessAsked) {
  GameObject* other = GameObject::Create("other");
  std::vector<std::string> done;
  int a = Tween::Move(object, {100, 0, 0}, 1).SetOnComplete([&] { done.push_back("a"); }).id();
  Tween::Scale(object, {2, 2, 2}, 1).SetOnComplete([&] { done.push_back("b"); });
  int c = Tween::Rotate(other, {0, 0, 90}, 1).SetOnComplete([&] { done.push_back("c"); }).id();
  int d = Tween::Value(other, 0.0f, 1.0f, 1, [](float) {}).SetOnComplete([&] { done.push_back("d"); }).id();
  Step(6);
  // The first cancel finds the tween and the second does not, so the result tells whether anything
  // was stopped.
  EXPECT_TRUE(Tween::Cancel(a));
  EXPECT_FALSE(Tween::Cancel(a));
  EXPECT_EQ(Tween::Cancel(object), 1);  // the scale; the move is already gone
  // The second argument asks for the callback, which runs at once: "d" is recorded before "c",
  // which ends only in the steps below.
  EXPECT_TRUE(Tween::Cancel(d, true));
  EXPECT_TRUE(Tween::IsTweening(c));
  EXPECT_FALSE(Tween::IsTweening(object));
  const float held = x();
  Step(60);
  EXPECT_EQ(x(), held);
  EXPECT_EQ(done, (std::vector<std::string>{"d", "c"}));
  EXPECT_NEAR(other->transform()->localEulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(TweenTest, EndsQuietlyWhenItsTargetIsDestroyed) {
  int calls = 0;
  Tween::Move(object, {100, 0, 0}, 1).SetOnComplete([&] { ++calls; });
  // A component serves as target here, next to the game object above: destroying the object that
  // owns it must end the tween too.
  auto* owner = GameObject::Create("owner")->AddComponent<Recorder>();
  int applied = 0;
  int value = Tween::Value(owner, 0.0f, 1.0f, 1, [&](float) { ++applied; }).SetOnComplete([&] { ++calls; }).id();
  Step(10);
  Object::Destroy(object);
  Object::Destroy(owner);
  const int appliedBefore = applied;
  Step(100);
  EXPECT_EQ(calls, 0);
  EXPECT_LE(applied, appliedBefore + 1);  // the frame of the destroy may still tween
  EXPECT_FALSE(Tween::IsTweening(value));
  // The tweens are gone from the list as well, not merely skipped.
  EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, EasesAndCurvesShapeTheProgressAndRealTimeIgnoresTheScale) {
  float quad = -1, curve = -1, real = -1;
  // A null target ties the tween to no object, so only its duration or a cancel ends it. At half
  // time InQuad gives 0.5 * 0.5 = 0.25, hence 25.
  Tween::Value(nullptr, 0.0f, 100.0f, 1, [&](float v) { quad = v; }).SetEase(Ease::InQuad);
  Tween::Value(nullptr, 0.0f, 100.0f, 1, [&](float v) { curve = v; })
      .SetEase(AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}));
  Step(30);
  EXPECT_NEAR(quad, 25.0f, 1e-2f);
  EXPECT_NEAR(curve, 100.0f, 1e-2f);
  // With the scale at 0 the 30 steps add no game time, so `quad` stays at 25, while the tween on
  // real time runs through its whole half second.
  Time::timeScale = 0;
  Tween::Value(nullptr, 0.0f, 1.0f, 0.5f, [&](float v) { real = v; }).SetIgnoreTimeScale();
  Step(30);
  EXPECT_NEAR(quad, 25.0f, 1e-2f);  // frozen
  EXPECT_FLOAT_EQ(real, 1.0f);
  // The scale is global and is put back for the tests that follow; a failed EXPECT does not return
  // early, so this line is still reached.
  Time::timeScale = 1;
}
}  // namespace
