/*
 * Checks three small helpers: one that completes on level errors, one that moves an object with
 * the finger holding a tap, and one that steps through a row of objects on a timer. Input and
 * triggers are fired between frames, and Step lets the components follow. The timer test records
 * every visible change with its game time and compares the whole history at the end.
 */
#include "components/logic/LogicHelpers.h"

#include "components/input/Tap.h"
#include "tests/support/LevelFixture.h"

namespace {
class LogicHelpersTest : public LevelFixture {};
}  // namespace

TEST_F(LogicHelpersTest, ErrorDetectorCompletesOnceOrPulsesOnEveryError) {
  for (bool autoReset : {false, true}) {
    auto* detector = Object("detector")->AddComponent<ErrorDetectorTrigger>();
    detector->autoReset = autoReset;
    int completions = 0;
    detector->onComplete.Add([&] { ++completions; });
    Step();
    controller->Error();
    controller->Error();
    // Two errors give two completions with autoReset, since each completion is undone at once.
    // Without it the detector is still complete at the second error and does not complete again.
    EXPECT_EQ(completions, autoReset ? 2 : 1);
    EXPECT_EQ(detector->Complete, !autoReset);
    Object::Destroy(detector->gameObject());
    Step();
    controller->Error();  // unsubscribed with the component
  }
}

TEST_F(LogicHelpersTest, FingerMoveFollowsTheHeldScreenTapUntilTheLevelIsWon) {
  GameObject* screen = Object("screen");
  Tap* tap = screen->AddComponent<Tap>();
  tap->useUnTap = true;
  auto* follower = Object("sponge", {0, 0, 5})->AddComponent<FingerMove>();
  follower->screenTap = tap;
  Step();
  // Finger 3 is used instead of 0 so that touchId must hold the real finger and not a default.
  Press(tap, 3, {1, 2, 0});
  EXPECT_TRUE(follower->Complete);
  EXPECT_EQ(follower->touchId, 3);
  Move(3, {-2, 4, 0});
  Step();
  EXPECT_NEAR(follower->transform()->position().x, -2, 1e-3f);
  EXPECT_NEAR(follower->transform()->position().y, 4, 1e-3f);
  EXPECT_EQ(follower->transform()->position().z, 5) << "it stays on its plane";

  level->complete = true;
  Move(3, {3, 3, 0});
  Step();
  EXPECT_NEAR(follower->transform()->position().x, -2, 1e-3f);  // stays where it is
  // The level is open again before the release, so the last check depends only on the follower
  // having let go of its finger.
  level->complete = false;

  Release(tap, 3);
  EXPECT_FALSE(follower->Complete);
  EXPECT_EQ(follower->touchId, -1);
  Down(3, {4, 4, 0});  // the same finger again, not on the tap
  Step();
  EXPECT_NEAR(follower->transform()->position().x, -2, 1e-3f);
}

TEST_F(LogicHelpersTest, TimerChangerStepsDownEveryDelayAndUpOnItsTrigger) {
  auto* charge = Object("charge")->AddComponent<BaseTrigger>();
  std::vector<GameObject*> stages;
  auto* gauge = Object("battery")->AddComponent<TimerChanger>();
  for (int i = 0; i < 4; ++i) {
    stages.push_back(Object("stage"));
    gauge->objects.push_back(stages.back());
  }
  gauge->startIdx = 3, gauge->delay = 2, gauge->inverseTrigger = charge;
  auto shown = [&] {
    int only = -1, count = 0;
    for (int i = 0; i < 4; ++i)
      if (stages[i]->activeSelf()) only = i, ++count;
    // -2 stands for none or several stages showing. It matches no expected stage, so even a
    // one-frame overlap is recorded as a change and fails the test.
    return count == 1 ? only : -2;
  };
  // Seconds of game time at each change.
  std::vector<std::pair<int, float>> changes;
  Step();
  const float start = Time::time;
  EXPECT_EQ(shown(), 3);
  int last = 3;
  // The trigger at 5 s restarts the wait; at stage 0 from 9 s the clock stands until the
  // trigger at 12 s.
  for (int frame = 0; frame < 15 * 60; ++frame) {
    // Frames are counted at 60 a second, so the pulses come at frames 300 and 720, just before the
    // Step that shows their effect.
    if (frame == 5 * 60 || frame == 12 * 60) {
      charge->SetComplete();
      charge->Reset();
    }
    Step();
    if (shown() != last) changes.push_back({last = shown(), Time::time - start});
  }
  const std::pair<int, float> expected[] = {{2, 2}, {1, 4}, {2, 5}, {1, 7}, {0, 9}, {1, 12}, {0, 14}};
  // This stops the test on a wrong count, which keeps the loop below from reading past the
  // expected list.
  ASSERT_EQ(changes.size(), std::size(expected));
  for (size_t i = 0; i < changes.size(); ++i) {
    EXPECT_EQ(changes[i].first, expected[i].first) << i;
    EXPECT_NEAR(changes[i].second, expected[i].second, 0.05f) << i;
  }
}
