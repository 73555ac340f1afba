/*
 * Checks two swings that start when a trigger completes: one that goes on repeating and one that
 * goes out to both sides once and then rests. Each moves a value, _iterator, at a speed that a
 * constant acceleration turns around, and derives the angle from it. With speed 2 and acceleration
 * 4 the value peaks at 2 * 2 / (2 * 4) = 0.5 after half a second, so a full swing takes two
 * seconds or 120 frames. The expected peaks and counts rest on these numbers.
 */
#include "components/motion/GravitySwing.h"

#include <cmath>

#include "engine/render/RectTransform.h"
#include "tests/support/LevelFixture.h"

namespace {
class GravitySwingTest : public LevelFixture {
 protected:
  BaseTrigger* Pusher() { return Object("pusher")->AddComponent<BaseTrigger>(); }
  GameObject* Sign() { return GameObject::CreateWith<RectTransform>("sign", level->transform()); }
  // Signed angle around 0: a stored 340 reads as -20, so the two sides of a swing differ in sign.
  static float Angle(GameObject* o) { return Mathf::DeltaAngle(0, o->transform()->localEulerAngles().z); }
  static void Pulse(BaseTrigger* t) {
    t->SetComplete();
    t->Reset();
  }
};
}  // namespace

TEST_F(GravitySwingTest, GravityRotationPeaksAtMaxAngleAndRepeatsEveryTwoSeconds) {
  for (bool absolute : {false, true}) {
    // Each round has its own pusher, so the sign left from the first round is not pushed again.
    BaseTrigger* push = Pusher();
    GameObject* sign = Sign();
    auto* swing = sign->AddComponent<GravityRotation>();
    swing->waitForTrigger = push, swing->maxAngle = 20, swing->maxSpeed = 2, swing->acceleration = 4;
    swing->absoluteAngle = absolute;
    Step();
    EXPECT_FALSE(swing->enabled());  // idle until pushed
    Pulse(push);
    float peak = 0, lowest = 0, peakIterator = 0;
    std::vector<float> angles;
    for (int frame = 0; frame < 240; ++frame) {
      Step();
      angles.push_back(Angle(sign));
      peak = std::max(peak, angles.back());
      lowest = std::min(lowest, angles.back());
      peakIterator = std::max(peakIterator, std::fabs(swing->_iterator));
    }
    SCOPED_TRACE(absolute);
    EXPECT_NEAR(peakIterator, 0.5f, 0.02f);
    // Stepped a frame at a time (position, then speed) the swing falls short of its peak by up to
    // half a step: about 0.7 degrees at 60 frames a second.
    EXPECT_NEAR(absolute ? peak : -lowest, 20, 1.0f);
    if (absolute) {
      EXPECT_GE(lowest, 0);
    } else {
      EXPECT_NEAR(peak, 20, 1.0f);
    }
    // Samples a frame in the first period against the same phase 120 frames later.
    for (size_t i = 0; i + 120 < angles.size(); i += 17) EXPECT_NEAR(angles[i], angles[i + 120], 1) << i;
  }
}

TEST_F(GravitySwingTest, GravityRotationWithItsDefaultsStaysStill) {
  BaseTrigger* push = Pusher();
  GameObject* sign = Sign();
  // A start other than 0 tells a sign that was left alone from one that the push set back to 0.
  sign->transform()->SetLocalEulerAngles({0, 0, 5});
  auto* swing = sign->AddComponent<GravityRotation>();
  swing->waitForTrigger = push;
  Step();
  Pulse(push);
  Step(30);
  EXPECT_FALSE(std::isnan(swing->_iterator));
  EXPECT_NEAR(Angle(sign), 5, 1e-4);
}

TEST_F(GravitySwingTest, APusherOnTheRightSendsTheFirstSwingToTheNegativeSide) {
  for (float pusherX : {3.0f, -3.0f}) {
    BaseTrigger* push = Pusher();
    GameObject* sign = Sign();
    auto* swing = sign->AddComponent<GravityRotation>();
    swing->waitForTrigger = push, swing->maxAngle = 20, swing->maxSpeed = 2, swing->acceleration = 4;
    swing->transformForDirection = Object("hand", {pusherX, 0, 0})->transform();
    Step();
    Pulse(push);
    // Ten frames lie well inside the first half second, while the sign is still on its way out, so
    // the side it is on is the side it was sent to.
    Step(10);
    EXPECT_EQ(Angle(sign) < 0, pusherX > 0) << pusherX;
  }
}

TEST_F(GravitySwingTest, TriggerGravityRotationSwingsBothWaysThenRests) {
  BaseTrigger* push = Pusher();
  GameObject* bell = Sign();
  auto* swing = bell->AddComponent<TriggerGravityRotation>();
  swing->waitForTrigger = push, swing->maxAngle = 30, swing->maxSpeed = 2, swing->acceleration = 4;
  Step();
  Pulse(push);
  int crossings = 0, frames = 0;
  float last = 0, peak = 0, lowest = 0;
  // The frame limit makes a swing that does not come to rest fail the test instead of hanging it.
  for (; swing->enabled() && frames < 600; ++frames) {
    Step();
    const float a = Angle(bell);
    if (a * last < 0) ++crossings;
    // Keeps the last angle that was not 0, so a frame exactly at rest does not hide a change of
    // side.
    if (a != 0) last = a;
    peak = std::max(peak, a), lowest = std::min(lowest, a);
  }
  EXPECT_FALSE(swing->enabled());
  EXPECT_EQ(Angle(bell), 0);
  EXPECT_EQ(crossings, 1);  // out to one side, through rest, out to the other, back to rest
  EXPECT_NEAR(peak, 15, 0.5f);  // the value itself (0.5 at the top) scales the angle
  EXPECT_NEAR(lowest, -15, 0.5f);
  EXPECT_NEAR(frames * kDt, 2, 0.05f);

  // Pushed again mid-swing: outward at once, and two more crossings of rest before it stops.
  Pulse(push);
  // 40 frames are past the top at 30, so the value is already shrinking and would go on doing so
  // without the new push.
  Step(40);
  const float before = swing->_iterator;
  Pulse(push);
  Step();
  EXPECT_GT(std::fabs(swing->_iterator), std::fabs(before));
  int more = 0;
  for (float prev = swing->_iterator; swing->enabled() && frames < 2000; ++frames) {
    Step();
    // The final stop lands exactly on 0 and shows no change of sign, so it is counted through the
    // disabled swing.
    if (swing->_iterator * prev < 0 || (swing->_iterator == 0 && !swing->enabled())) ++more;
    prev = swing->_iterator;
  }
  EXPECT_EQ(more, 2);
}
