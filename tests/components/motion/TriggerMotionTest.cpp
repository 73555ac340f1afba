/*
 * Checks components that move or turn an object when a trigger completes, either continuously for
 * as long as they run or by one fixed step per completion. Speeds are chosen so that a frame gives
 * a round number at 60 frames a second: 60 a second is 1 a frame. The tests also cover what stops
 * a motion, such as a reset, a timer or a finished level, and whether it goes on from where it
 * stood.
 */
#include "components/motion/TriggerMotion.h"

#include "engine/core/Debug.h"
#include "engine/render/RectTransform.h"
#include "tests/support/LevelFixture.h"

namespace {
class TriggerMotionTest : public LevelFixture {
 protected:
  BaseTrigger* Trigger() { return Object("trigger")->AddComponent<BaseTrigger>(); }
  // The angle reads from 0 up to 360, so a turn of -12 degrees shows as 348.
  static float Z(Component* c) { return c->transform()->localEulerAngles().z; }
  static void Pulse(BaseTrigger* t) {
    t->SetComplete();
    t->Reset();
  }
};
}  // namespace

TEST_F(TriggerMotionTest, MoveObjectSlidesAlongItsUpAxisForItsTimerOnly) {
  BaseTrigger* door = Trigger();
  GameObject* o = Object("lid");
  o->transform()->SetLocalEulerAngles({0, 0, 90});  // up points to the left
  auto* move = o->AddComponent<MoveObject>();
  move->target = door, move->speed = 6, move->timer = 0.5f;
  Step(5);
  EXPECT_EQ(o->transform()->position().x, 0);  // waits for the door
  door->SetComplete();
  // Completion marks the start of the slide, not its end; it still holds after the timer has run
  // out.
  EXPECT_TRUE(move->Complete);
  int moving = 0;
  // Counts the frames in which the lid moved and stops at the first one that leaves x unchanged.
  // Half a second gives about 30 frames and 6 * 0.5 = 3 units to the left; the bound of 100 ends
  // the loop if the lid never stops.
  for (float last = 0; moving < 100; ++moving) {
    Step();
    const float x = o->transform()->position().x;
    if (x == last) break;
    last = x;
  }
  EXPECT_NEAR(moving, 30, 1);  // the frames with time left
  EXPECT_NEAR(o->transform()->position().x, -6 * moving * kDt, 1e-3);
  EXPECT_NEAR(o->transform()->position().y, 0, 1e-4);
  EXPECT_TRUE(move->Complete);
}

TEST_F(TriggerMotionTest, MoveObjectStartsAtOnceAndStopsWithTheLevelOrAReset) {
  BaseTrigger* done = Trigger();
  done->SetComplete();
  auto* withDone = Object("a")->AddComponent<MoveObject>();
  withDone->target = done, withDone->speed = 60;
  auto* alone = Object("b")->AddComponent<MoveObject>();
  alone->speed = 60;
  Step();  // start, then the first frame's move
  EXPECT_NEAR(withDone->transform()->position().y, 1, 1e-4);
  EXPECT_NEAR(alone->transform()->position().y, 1, 1e-4);
  // Only one of the two is reset, so the other shows that the frame itself still moves objects.
  withDone->Reset();
  Step();
  EXPECT_NEAR(withDone->transform()->position().y, 1, 1e-4);
  EXPECT_NEAR(alone->transform()->position().y, 2, 1e-4);
  level->complete = true;
  Step();
  EXPECT_NEAR(alone->transform()->position().y, 2, 1e-4);
}

TEST_F(TriggerMotionTest, SpinsAndStepsAboutZOnCompletion) {
  BaseTrigger* wheel = Trigger();
  auto* spin = Object("spin")->AddComponent<RotateObject>();
  spin->target = wheel, spin->speed = 60;
  auto* step = Object("step")->AddComponent<FixedRotateObject>();
  step->target = wheel, step->speed = 30;
  Step(3);
  EXPECT_EQ(Z(spin), 0);
  Pulse(wheel);
  // The fixed step of 30 degrees is made within the pulse, before any frame, and leaves the
  // component not complete, ready for the next pulse.
  EXPECT_NEAR(Z(step), 30, 1e-3);
  EXPECT_FALSE(step->Complete);
  EXPECT_TRUE(spin->Complete);
  Step(10);
  // The wheel has been reset already, yet the spin runs on: ten frames at 60 degrees a second are
  // 10 degrees. Only its own reset, further down, stops it.
  EXPECT_NEAR(Z(spin), 10, 1e-2);
  Pulse(wheel);
  EXPECT_NEAR(Z(step), 60, 1e-3);
  spin->Reset();
  Step(10);
  EXPECT_NEAR(Z(spin), 10, 1e-2);
}

TEST_F(TriggerMotionTest, RotateOnTriggerTurnsBackOnlyWithReturnOnSecond) {
  for (bool returnOnSecond : {false, true}) {
    BaseTrigger* knob = Trigger();
    BaseTrigger* lock = Trigger();
    GameObject* o = Object("door");
    o->transform()->SetLocalEulerAngles({0, 0, 10});
    auto* door = o->AddComponent<RotateOnTrigger>();
    door->waitForTrigger = knob, door->deactivationTrigger = lock, door->returnOnSecond = returnOnSecond;
    Step();
    // Each pulse adds a quarter turn to the starting 10 degrees, giving 100 and then 190. With
    // returnOnSecond the second pulse goes back to 10 instead, and only in that mode does Rotated
    // report the turned state.
    Pulse(knob);
    EXPECT_NEAR(Z(door), 100, 1e-3);
    EXPECT_EQ(door->Rotated(), returnOnSecond);
    Pulse(knob);
    EXPECT_NEAR(Z(door), returnOnSecond ? 10 : 190, 1e-3);
    EXPECT_FALSE(door->Rotated());
    // Once the lock is complete the knob has no effect, so the angle must equal that of the check
    // above.
    lock->SetComplete();
    Pulse(knob);
    EXPECT_NEAR(Z(door), returnOnSecond ? 10 : 190, 1e-3);
    EXPECT_FALSE(door->Complete);
  }
}

TEST_F(TriggerMotionTest, RotationWaitsForTheNextCompletionOfItsTrigger) {
  BaseTrigger* fan = Trigger();
  // Complete before the rotation is enabled, so this completion must not start it; only the one
  // after the reset does.
  fan->SetComplete();
  GameObject* o = Object("fan");
  o->SetActive(false);  // as a template is built: the fields first, then the enable
  auto* rotation = o->AddComponent<Rotation>();
  rotation->rotationSpeed = -120, rotation->waitForTrigger = fan;
  o->SetActive(true);
  auto* free = Object("free")->AddComponent<Rotation>();
  free->rotationSpeed = 60;
  Step(6);
  EXPECT_EQ(Z(rotation), 0);
  EXPECT_NEAR(Z(free), 6, 1e-2);
  fan->Reset();
  fan->SetComplete();
  Step(6);
  // Six frames at -120 degrees a second are -12 degrees, read as 348. Resetting the trigger then
  // holds that angle.
  EXPECT_NEAR(Z(rotation), 348, 1e-2);
  fan->Reset();
  Step(6);
  EXPECT_NEAR(Z(rotation), 348, 1e-2);
}

TEST_F(TriggerMotionTest, TwoAngleRotationSwingsAndResumesWhereItStopped) {
  BaseTrigger* go = Trigger();
  GameObject* o = GameObject::CreateWith<RectTransform>("flag", level->transform());
  auto* swing = o->AddComponent<TwoAngleRotation>();
  // With speed 2 one swing between the angles takes half a second, 30 frames. So 30 frames reach
  // 40 degrees and 15 more are half way back, at 20.
  swing->waitForTrigger = go, swing->startAngle = 0, swing->endAngle = 40, swing->speed = 2;
  Step();
  // While it waits the component disables itself; the trigger's completion has to wake it.
  EXPECT_FALSE(swing->enabled());
  LogCapture log;
  go->SetComplete();
  EXPECT_TRUE(log.Contains("Starting rotation"));
  Step(30);
  EXPECT_NEAR(Z(swing), 40, 1e-2);  // half a second to the end angle
  Step(15);
  EXPECT_NEAR(Z(swing), 20, 0.1);
  go->Reset();
  Step(10);
  EXPECT_NEAR(Z(swing), 20, 0.1);
  // The direction is kept as well as the angle: 15 frames take it from 20 down to 0, where a fresh
  // start would have headed for 40.
  go->SetComplete();
  Step(15);
  EXPECT_NEAR(Z(swing), 0, 1.5);  // on from 20 degrees, back toward the start
}

TEST_F(TriggerMotionTest, RandomStepRotationTurnsPiecesByTheirNames) {
  auto* rotation = Object("rotator")->AddComponent<RandomStepRotation>();
  for (const char* name : {"PipeA", "PipeB", "PipeT", "PipeC"}) rotation->targets.push_back(Object(name)->transform());
  rotation->Rotate();
  std::vector<float> turns;
  // Rounding removes the float error of the angle conversion, so the list can be compared exactly.
  for (const Ref<Transform>& t : rotation->targets) turns.push_back(std::round(t->localEulerAngles().z));
  EXPECT_EQ(turns, (std::vector<float>{90, 0, 180, 90}));
}
