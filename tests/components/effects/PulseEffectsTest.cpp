/*
 * Checks effects that animate scale or rotation in answer to a trigger: a bounce, a sine wave, a
 * fading wobble and a pumped growth. Short events are sent with Pulse, while the sine scale test
 * holds the trigger complete for as long as the wave should run. Frames last 1/60 s, and the step
 * counts are chosen to land on peaks, ends and midpoints of the motions. A change to a duration or
 * speed therefore needs its step counts worked out again.
 */
#include "components/effects/PulseEffects.h"

#include <cmath>

#include "engine/anim/Tween.h"
#include "tests/support/LevelFixture.h"

namespace {
class PulseEffectsTest : public LevelFixture {
 protected:
  BaseTrigger* Watched() { return Object("watched")->AddComponent<BaseTrigger>(); }
  // The reset leaves the trigger ready, so the next call is again a change to complete.
  static void Pulse(BaseTrigger* t) {
    t->SetComplete();
    t->Reset();
  }
  static float ScaleX(Component* c) { return c->transform()->localScale().x; }
};
}  // namespace

TEST_F(PulseEffectsTest, ReactionBouncesOutAndBackAndIgnoresACompletionMidway) {
  BaseTrigger* tap = Watched();
  auto* up = Object("up")->AddComponent<ReactionTrigger>();
  up->targets = {tap};
  auto* down = Object("down")->AddComponent<ReactionTrigger>();
  down->targets = {tap}, down->reactionType = ReactionTypes::ScaleDown, down->param = 0.5f;
  Step();
  Pulse(tap);
  Step(3);  // 0.05 s
  // Three frames are the whole way out, to 1.1 by default, and three more are the way back.
  EXPECT_NEAR(ScaleX(up), 1.1f, 1e-4);
  EXPECT_NEAR(ScaleX(down), 0.5f, 1e-4);
  Step(3);
  EXPECT_NEAR(ScaleX(up), 1, 1e-4);
  EXPECT_NEAR(ScaleX(down), 1, 1e-4);
  EXPECT_FALSE(Tween::IsTweening(up->_ltDescr));

  Pulse(tap);
  Step(1);
  const int first = up->_ltDescr;
  Pulse(tap);  // 0.02 s later: no effect
  // An unchanged tween id shows that the second completion started no new tween. The first bounce
  // then ends on time, after six frames in all.
  EXPECT_EQ(up->_ltDescr, first);
  Step(5);
  EXPECT_NEAR(ScaleX(up), 1, 1e-4);
  EXPECT_FALSE(up->Complete);
}

TEST_F(PulseEffectsTest, ForceLaunchCancelsTheRunningBounceAndStartsAgain) {
  BaseTrigger* tap = Watched();
  auto* up = Object("up")->AddComponent<ReactionTrigger>();
  up->targets = {tap}, up->forceLaunch = true;
  Step();
  Pulse(tap);
  Step(4);  // on the way back
  const int back = up->_ltDescr;
  ASSERT_TRUE(Tween::IsTweening(back));
  Pulse(tap);
  EXPECT_FALSE(Tween::IsTweening(back));
  // The id has to differ as well, since a cancelled tween with no successor would also pass the
  // line above.
  EXPECT_NE(up->_ltDescr, back);
  Step(3);
  EXPECT_NEAR(ScaleX(up), 1.1f, 1e-4);  // out again from the saved scale, not from midway
  Step(3);
  EXPECT_NEAR(ScaleX(up), 1, 1e-4);
}

TEST_F(PulseEffectsTest, ReactionOnADestroyedTargetOrObjectIsHarmless) {
  BaseTrigger* tap = Watched();
  BaseTrigger* gone = Watched();
  auto* up = Object("up")->AddComponent<ReactionTrigger>();
  // The target to be destroyed comes first, so the effect has to get past the null entry to keep
  // reacting to the second one.
  up->targets = {gone, tap};
  Step();
  Object::Destroy(gone->gameObject());
  Step();
  EXPECT_EQ(up->targets[0].get(), nullptr);
  Pulse(tap);
  Step();
  Object::Destroy(up->gameObject());  // mid-bounce: the tween ends quietly
  Step(10);
  // The trigger outlives the effect, so this completion must not reach the destroyed object.
  Pulse(tap);
  Step();
}

TEST_F(PulseEffectsTest, SinScaleBreathesWhileCompleteAndFreezesOnReset) {
  BaseTrigger* hold = Watched();
  auto* sin = Object("sin")->AddComponent<SinScaleOnTrigger>();
  // The scale is 1 + 0.2 * sin(pi * t): 1.2 at 0.5 s and back to 1 at 1 s.
  sin->waitForTrigger = hold, sin->deltaScale = 0.2f, sin->speed = static_cast<float>(M_PI);  // peak at 0.5 s
  Step();
  Step(10);
  EXPECT_EQ(ScaleX(sin), 1);
  hold->SetComplete();
  EXPECT_TRUE(sin->Complete);
  Step(30);
  EXPECT_NEAR(ScaleX(sin), 1.2f, 1e-3);
  hold->Reset();
  EXPECT_FALSE(sin->Complete);
  Step(20);
  EXPECT_NEAR(ScaleX(sin), 1.2f, 1e-3);
  hold->SetComplete();
  // Had the wave restarted from zero, these 30 frames would end at the peak of 1.2 and not at 1.
  Step(30);  // the wave goes on from where it stopped: now at 1 s
  EXPECT_NEAR(ScaleX(sin), 1, 1e-3);
}

TEST_F(PulseEffectsTest, SinRotationDiesAwayOverItsTime) {
  BaseTrigger* hit = Watched();
  auto* wobble = Object("wobble")->AddComponent<SinRotationOnActivate>();
  wobble->target = hit, wobble->amplitude = 30, wobble->time = 1, wobble->period = 360;
  auto* still = Object("still")->AddComponent<SinRotationOnActivate>();
  // A fade worked out as remaining time over total time would be 0 / 0 here, hence the NaN check
  // at the end.
  still->target = hit, still->amplitude = 30, still->time = 0, still->period = 360;  // no length
  Step();
  Pulse(hit);
  Step(15);  // a quarter of the way, at the top of the sine
  // After 0.25 s three quarters of the time remain, so the amplitude is 30 * 0.75 = 22.5. The sine
  // is at 1 there, so the angle equals the amplitude.
  EXPECT_NEAR(wobble->_currentAmplitude, 22.5f, 1e-3);
  EXPECT_NEAR(Mathf::DeltaAngle(0, wobble->transform()->localEulerAngles().z), 22.5f, 0.1f);
  Step(60);
  EXPECT_LE(wobble->_currentTime, 0);
  const float rest = wobble->transform()->localEulerAngles().z;
  EXPECT_NEAR(Mathf::DeltaAngle(0, rest), 0, 1);
  Step(10);
  EXPECT_EQ(wobble->transform()->localEulerAngles().z, rest);  // left where it ended
  EXPECT_EQ(still->transform()->localEulerAngles().z, 0);
  EXPECT_FALSE(std::isnan(still->_currentAmplitude));
}

TEST_F(PulseEffectsTest, CyclicScaleNeedsCompletionsOftenEnough) {
  BaseTrigger* pump = Watched();
  GameObject* o = Object("balloon");
  auto* cyclic = o->AddComponent<CyclicScaleOnTrigger>();
  cyclic->waitForTrigger = pump, cyclic->newScale = {3, 3, 3};
  // One pulse adds 1 * 0.5 = 0.5 to the iterator, which puts the scale at 1 + 2 * 0.5 = 2. The
  // return at 0.5 per second then needs a full second, the 60 frames stepped below.
  cyclic->boostSpeed = 1, cyclic->boostDuration = 0.5f, cyclic->returnSpeed = 0.5f;
  Step();
  Pulse(pump);
  Step(30);
  EXPECT_NEAR(cyclic->_iterator, 0.5f, 0.02f);
  EXPECT_NEAR(ScaleX(cyclic), 2, 0.04f);
  Step(60);
  EXPECT_NEAR(cyclic->_iterator, 0, 1e-5);
  EXPECT_FALSE(cyclic->Complete);

  // Two pulses half a second apart add up to 1, leaving no gap in which the scale could shrink.
  // The early exit avoids a further pulse if completion comes sooner.
  for (int i = 0; i < 2 && !cyclic->Complete; ++i) {
    Pulse(pump);
    Step(30);
  }
  Step(2);
  EXPECT_TRUE(cyclic->Complete);
  EXPECT_EQ(o->transform()->localScale(), (Vector3{3, 3, 3}));
  Step(60);  // stopped for good: no shrinking back
  EXPECT_EQ(o->transform()->localScale(), (Vector3{3, 3, 3}));
}
