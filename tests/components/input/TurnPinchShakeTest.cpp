/*
 * Drives the turning, lever, pinch-scaling and shaking components with scripted fingers and
 * positions, then checks the angle, scale or completion they reach. The fixtures build on
 * LevelFixture: finger calls set the input, and Step runs the frames in which the components react
 * to it, so a check on movement follows a Step. MakeTurn prepares a dial at the origin, and Pinch
 * plays a whole two-finger gesture from touch to release. Expected values come from plain geometry
 * or from frame counts.
 */
#include "components/input/Shake.h"
#include "components/input/TapAndMove.h"
#include "components/input/TapAndRotate.h"
#include "components/receivers/Reciver.h"
#include "engine/core/Debug.h"
#include "tests/support/LevelFixture.h"

namespace {
class TurnTest : public LevelFixture {
 protected:
  // The setup parameter is wrapped in type_identity_t so that T is never deduced from it. A lambda
  // could not match std::function during deduction; this way T is the default or the one named by
  // the caller, and the lambda converts.
  template <class T = TapAndRotate>
  T* MakeTurn(const std::type_identity_t<std::function<void(T&)>>& setup = {}) {
    T* turn = Object("dial")->AddComponent<T>();
    // Options are written before the first Step, so the component's first frame already sees them.
    if (setup) setup(*turn);
    Step();
    return turn;
  }
  static float Z(const Behaviour* b) { return b->transform()->eulerAngles().z; }
};
}  // namespace

TEST_F(TurnTest, AFingerCrossingBelowThePivotTurnsSmoothly) {
  TapAndRotate* turn = MakeTurn([](TapAndRotate& t) { t.multiply = 0.5f; });
  Press(turn, 0, {-1, -3, 0});
  EXPECT_TRUE(turn->Complete);
  // From lower left to lower right: 36.9 degrees counter-clockwise about the pivot, across the
  // bearing where the finger's direction wraps.
  Move(0, {1, -3, 0});
  Step();
  EXPECT_NEAR(Mathf::DeltaAngle(0, Z(turn)), 36.87f * 0.5f, 0.05f);
  // Measured from the press, the bearing has gone from -108.43 to -18.43 degrees, which is 90.
  // With multiply at 0.5 that gives 45, so the two moves must add up without loss.
  Move(0, {3, -1, 0});
  Step();
  EXPECT_NEAR(Mathf::DeltaAngle(0, Z(turn)), 45, 0.05f);
  Release(turn, 0);
  EXPECT_FALSE(turn->Complete);
  EXPECT_FALSE(turn->IsTracking());
}

TEST_F(TurnTest, TheClampReadsAnglesAroundZero) {
  TapAndRotate* turn = MakeTurn([](TapAndRotate& t) {
    t.useClamAngle = t.useClamp180 = true;
    t.minAngle = -45, t.maxAngle = 45;
  });
  Press(turn, 0, {3, 0, 0});
  // Both points ask for more than maxAngle, so the dial has to stay at 45. The second one, at
  // about 178 degrees, is close to where a signed angle flips to negative, and a flip would send
  // the dial to -45.
  for (Vector3 p : {Vector3{0, 3, 0}, Vector3{-3, 0.1f, 0}}) {  // 90, then nearly 180 counter-clockwise
    Move(0, p);
    Step();
    EXPECT_NEAR(Z(turn), 45, 0.01f);
  }
  Release(turn, 0);
  // The dial is put back to 0 between two separate presses, so the clockwise half does not start
  // from the clamped 45.
  turn->transform()->SetEulerAngles({0, 0, 0});
  Press(turn, 0, {3, 0, 0});
  Move(0, {0, -3, 0});  // 90 clockwise: -90, shown as 270, clamped to -45
  Step();
  EXPECT_NEAR(Mathf::DeltaAngle(0, Z(turn)), -45, 0.01f);
}

TEST_F(TurnTest, LetGoItSnapsToStepsAndEasesBack) {
  TapAndRotate* turn = MakeTurn([](TapAndRotate& t) { t.enableStep = true, t.angleStep = 90; });
  // No finger is down, so each angle snaps within one frame. Exact halves go to the even step: 135
  // / 90 = 1.5 gives step 2 (180), while 45 / 90 = 0.5 gives 0 and 225 / 90 = 2.5 gives step 2
  // again.
  for (auto [from, to] : {std::pair{130.0f, 90.0f}, {135.0f, 180.0f}, {45.0f, 0.0f}, {225.0f, 180.0f}}) {
    turn->transform()->SetEulerAngles({0, 0, from});
    Step();
    EXPECT_NEAR(Mathf::DeltaAngle(to, Z(turn)), 0, 0.01f) << from;
  }
  turn->transform()->SetEulerAngles({0, 0, 60});
  // Stepping must be off here, since 60 would otherwise snap to 90 instead of returning to 0.
  turn->enableStep = false;
  turn->returnToStartAfterUntup = true;
  Step();
  const float first = Z(turn);
  EXPECT_LT(first, 60);
  Step(120);
  EXPECT_NEAR(Mathf::DeltaAngle(0, Z(turn)), 0, 0.01f);
}

TEST_F(TurnTest, ALeverKeepsTurningWhileHeldBelowThePress) {
  auto* lever = MakeTurn<TapAndRotateX>([](TapAndRotateX& t) {
    t.useClamAngle = t.useClamp180 = true;
    t.minAngle = 0, t.maxAngle = 80;
  });
  Press(lever, 0, {0, 0, 0});
  Move(0, {0, -0.1f, 0});  // 10 pixels below the press
  // The finger stays still during these frames; being held below the press is enough to turn the
  // lever, by 10 degrees a frame at this distance. Ten more frames would reach 130, so the next
  // check shows the stop at maxAngle.
  Step(3);
  EXPECT_NEAR(lever->transform()->eulerAngles().x, 30, 0.01f);
  Step(10);
  EXPECT_NEAR(lever->transform()->eulerAngles().x, 80, 0.01f);
  Move(0, {0, 0.5f, 0});  // above the press: back, and no further than 0
  Step(10);
  EXPECT_NEAR(Mathf::DeltaAngle(0, lever->transform()->eulerAngles().x), 0, 0.01f);
}

namespace {
class PinchTest : public LevelFixture {
 protected:
  /// Two fingers about the origin, `from` apart, spread to `to` apart over ten frames.
  void Pinch(float from, float to, int firstFinger = 0) {
    Down(firstFinger, {-from / 2, 0, 0});
    Down(firstFinger + 1, {from / 2, 0, 0});
    // Both fingers are seen at their starting distance before they move, which gives the gesture
    // its base.
    Step();
    for (int i = 1; i <= 10; ++i) {
      // The distance changes evenly: from 2 to 3 it runs 2.1, 2.2 and so on up to exactly 3 at i =
      // 10.
      const float d = from + (to - from) * i / 10;
      Move(firstFinger, {-d / 2, 0, 0});
      Move(firstFinger + 1, {d / 2, 0, 0});
      Step();
    }
    Up(firstFinger);
    Up(firstFinger + 1);
    Step();
  }
};
}  // namespace

TEST_F(PinchTest, PinchingScalesTowardTheTargetAndCompletes) {
  GameObject* box = Object("box");
  box->SetActive(false);  // set up before it is enabled, as a template is
  auto* scaler = box->AddComponent<Scaler>();
  scaler->targetScale = 2;
  box->SetActive(true);
  Step();
  Pinch(2, 1.5f);  // together: never below the scale it started with
  EXPECT_FLOAT_EQ(box->transform()->localScale().x, 1);
  // The scale is multiplied by the ratio of the distances: 3 / 2 takes 1 to 1.5. The next pinch
  // has ratio 2 and would give 3, but stops at the target of 2 and completes.
  Pinch(2, 3);
  EXPECT_NEAR(box->transform()->localScale().x, 1.5f, 1e-3f);
  EXPECT_FALSE(scaler->Complete);
  Pinch(2, 4);
  EXPECT_NEAR(box->transform()->localScale().y, 2, 0.01f);
  EXPECT_TRUE(scaler->Complete);
  Pinch(1, 4);  // ignored once complete
  EXPECT_NEAR(box->transform()->localScale().x, 2, 0.01f);
}

TEST_F(PinchTest, ChildReceiversFollowTheScaledAxis) {
  for (bool byY : {false, true}) {
    GameObject* box = Object("box");
    auto* zone = GameObject::Create("zone", box->transform())->AddComponent<Reciver>();
    zone->radius = 1;
    auto* scaler = box->AddComponent<Scaler>();
    scaler->targetScale = 4;
    scaler->scaleReciver = true;
    scaler->scaleOnlyByY = byY;
    scaler->disableComplete = true;
    box->transform()->SetLocalScale({byY ? 3.0f : 1.0f, 1, 1});  // the other axis must not matter
    // Switching the scaler off and on makes it go through enabling again, now with its options and
    // the box's scale in place.
    scaler->SetEnabled(false);
    scaler->SetEnabled(true);
    Step();
    Pinch(1, 2);
    Pinch(1, 2);
    const Vector3 scale = box->transform()->localScale();
    EXPECT_NEAR(byY ? scale.y : scale.x, 4, 1e-3f) << byY;
    // Two doublings take the scale from 1 to 4 and the radius with it. Multiplying the radius by
    // the current scale on every frame would overshoot this by far.
    EXPECT_NEAR(zone->radius, 4, 1e-3f) << byY;  // grows with the scale, not compounding
    EXPECT_FALSE(scaler->Complete);
    Object::Destroy(box);
    Step();
  }
}

TEST_F(PinchTest, APinchEndsTheDragAndTheObjectDragsAgainAfterwards) {
  GameObject* box = Object("box");
  auto* drag = box->AddComponent<TapAndMove>();
  auto* scaler = box->AddComponent<Scaler>();
  scaler->targetScale = 3;
  Step();
  Press(drag, 0, {0, 0, 0});
  EXPECT_TRUE(drag->IsTracking());
  // Fingers 1 and 2 pinch while finger 0 still holds the box, so the drag has to end without
  // finger 0 being lifted.
  Pinch(1, 2, 1);
  EXPECT_FALSE(drag->IsTracking());
  EXPECT_TRUE(drag->enabled());
  Release(drag, 0);
  Press(drag, 0, {0, 0, 0});
  Move(0, {1, 0, 0});
  Step();
  EXPECT_NEAR(box->transform()->position().x, 1, 1e-3f);
}

namespace {
class ShakeTest : public LevelFixture {};
}  // namespace

TEST_F(ShakeTest, ReversalsCountWithinTheWindowOnly) {
  struct Case {
    const char* name;
    int stroke;       // frames per stroke
    int pauseAtTurn;  // still frames at each turn
    int strokes;
    bool complete;
  };
  const Case cases[] = {
      {"three quick reversals", 8, 0, 6, true},
      {"too slow for the window", 35, 0, 8, false},
      {"a pause at each turn", 8, 1, 8, false},
      {"quicker than the delay", 3, 0, 3, false},
  };
  for (const Case& c : cases) {
    GameObject* o = Object("piggy");
    auto* shake = o->AddComponent<Shake>();
    Step(10);
    float x = 0;
    for (int s = 0; s < c.strokes; ++s) {
      for (int f = 0; f < c.stroke; ++f) {
        // Even strokes go right and odd ones left, so each new stroke is a reversal. An 8-frame
        // stroke covers 0.8 units.
        x += s % 2 ? -0.1f : 0.1f;
        o->transform()->SetPosition({x, 0, 0});
        Step();
      }
      Step(c.pauseAtTurn);
    }
    Step(5);
    EXPECT_EQ(shake->Complete, c.complete) << c.name;
    Object::Destroy(o);
    Step();
  }
}

TEST_F(ShakeTest, TheWindowClearsWithItsLogLine) {
  GameObject* o = Object("piggy");
  o->AddComponent<Shake>();
  Step(10);
  // Capturing starts after the settling frames, and the whole list is compared. A single jump with
  // no reversal must therefore log the clearing exactly once in 70 frames, not once per frame.
  LogCapture log;
  o->transform()->SetPosition({1, 0, 0});
  Step(70);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"_currentShakeCount = 0"}));
}
