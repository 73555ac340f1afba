/*
 * Tests two ways of entering a phone number: a wheel turned by dragging and a keypad fed by a
 * controller. For the wheel, Dial grabs a point, drags it clockwise in small steps, lets go and
 * waits for the spring-back; a long enough turn from a hole adds a digit, and the answer is judged
 * at full length. For the keypad, the digits are written straight into its label and the OK
 * handler is called.
 */
#include "minigames/PhoneDial/PhoneDials.h"

#include <cmath>

#include "components/controls/NumberPadWaiters.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/Physics2DRaycaster.h"
#include "engine/render/TextLabel.h"
#include "tests/components/controls/ControlsFixture.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// A dial at the origin resting at 350 degrees, its finger stop at 60: holes 3 (right of the
// centre) and 10 (above it), three units out.
class PhoneWheelTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    world.AddSystem(std::make_unique<PhysicsWorld2D>(1.0f));
    MiniGameFixture::SetUp();
    // The grabbed hole is found through its collider, so the event system needs a raycaster for 2D
    // physics.
    EventSystem::Get().AddRaycaster(std::make_unique<Physics2DRaycaster>());
    GameObject* o = Object("Wheel");
    o->transform()->SetEulerAngles({0, 0, 350});
    // These are local places. With the wheel resting at 350 degrees, hole 3 lies at -10 degrees in
    // the world and hole 10 at 80, the angles the tests grab.
    for (auto [value, at] : {std::pair{3, Vector3{3, 0, 0}}, {10, Vector3{0, 3, 0}}}) {
      GameObject* hole = GameObject::Create("Hole", o->transform());
      hole->transform()->SetLocalPosition(at);
      hole->AddComponent<CircleCollider2D>()->radius = 0.6f;
      hole->AddComponent<PhoneNumber>()->number = value;
    }
    done = Object("Call")->AddComponent<BaseTrigger>();
    shown = Object("Screen")->AddComponent<TextLabel>();
    wheel = o->AddComponent<PhoneWheel>();
    wheel->returnToStartAfterUntup = true;
    wheel->returnSpeed = 10;
    wheel->endAngle = 60, wheel->backAngle = 30, wheel->minTriggerAngle = 30;
    wheel->correctNumber = "30";
    wheel->trigger = done;
    wheel->showNumber = shown;
    Step();
  }
  float Angle() const { return wheel->transform()->eulerAngles().z; }
  /// Down at `from` (degrees about the centre, radius 3), round clockwise by `degrees`, let go,
  /// and a second of spring-back.
  void Dial(float from, float degrees) {
    auto at = [](float deg) {
      const float a = deg * Mathf::Deg2Rad;
      return Vector3{3 * std::cos(a), 3 * std::sin(a), 0};
    };
    // The event's screen position has to match the grabbed point before the press is sent.
    event.position = Screen(at(from));
    Press(wheel, 0, at(from));
    // Moves 5 degrees a frame, so a turn of 100 takes 20 moves. Small steps keep the direction
    // clear even when the whole turn is over 180 degrees.
    for (float turned = 5; turned <= degrees; turned += 5) Move(0, at(from - turned)), Step();
    Release(wheel, 0);
    Step(60);
  }
  PhoneWheel* wheel = nullptr;
  BaseTrigger* done = nullptr;
  TextLabel* shown = nullptr;
};
}  // namespace

TEST_F(PhoneWheelTest, TheRightNumberCompletesTheTriggerAndHoleTenDialsZero) {
  Dial(-10, 100);  // hole 3
  EXPECT_EQ(wheel->_currentAnswer, "3");
  EXPECT_EQ(shown->text, "3");
  EXPECT_NEAR(Angle(), 350, 0.5f) << "sprung back";
  EXPECT_FALSE(done->Complete) << "one digit of two";
  // The wheel goes from 350 down to 100, short of the stop at 60. Measured the short way round
  // that is only 110 degrees, still above the minimum of 30.
  Dial(80, 250);  // hole 10, turned the long way round: still far enough
  EXPECT_EQ(wheel->_currentAnswer, "30");
  EXPECT_TRUE(done->Complete);
  EXPECT_FALSE(level->restarting);
}

TEST_F(PhoneWheelTest, AGrabOutsideTheHolesOrASmallTurnDialsNothingButTheWheelSpringsBack) {
  // At radius 3 this point is about 2.3 units from the centre of hole 3, whose radius is 0.6.
  Dial(-55, 100);  // between the holes
  EXPECT_EQ(wheel->NextNumber, -1);
  Dial(-10, 20);  // hole 3, under minTriggerAngle
  // The hole was recognised at the grab, but the 20 degree turn is too small to add its digit.
  EXPECT_EQ(wheel->NextNumber, 3);
  EXPECT_EQ(wheel->_currentAnswer, "");
  EXPECT_NEAR(Angle(), 350, 0.5f);
}

TEST_F(PhoneWheelTest, TheWheelStopsAtTheFingerStopAndNeverTurnsBackPastItsStart) {
  // -0.17 radians is about -9.7 degrees, inside hole 3.
  event.position = Screen({3 * std::cos(-0.17f), 3 * std::sin(-0.17f), 0});
  Press(wheel, 0, {3 * std::cos(-0.17f), 3 * std::sin(-0.17f), 0});
  Move(0, {3 * std::cos(0.3f), 3 * std::sin(0.3f), 0});  // counter-clockwise past the start
  Step();
  EXPECT_NEAR(Angle(), 350, 0.01f);
  // The pointer goes round by 320 degrees, but from 350 to the stop at 60 there are only 290, so
  // the last moves must have no effect.
  for (float deg = -10; deg >= -330; deg -= 10) {
    Move(0, {3 * std::cos(deg * Mathf::Deg2Rad), 3 * std::sin(deg * Mathf::Deg2Rad), 0});
    Step();
  }
  EXPECT_NEAR(Angle(), 60, 0.01f) << "held at the finger stop";
}

TEST_F(PhoneWheelTest, AWrongNumberOfTheFullLengthRestartsTheLevel) {
  Dial(-10, 100);
  EXPECT_FALSE(level->restarting);
  // The answer is wrong only in its second digit, and it is judged once it is as long as "30".
  Dial(-10, 100);  // "33"
  EXPECT_TRUE(level->restarting);
  EXPECT_FALSE(done->Complete);
}

// The keypad number on a game screen with its control panel: the controller shows the number,
// and the phone pad it lends accepts that number alone.
class NumberPhoneGameTest : public ControlsFixture {};

TEST_F(NumberPhoneGameTest, TheNumberIsShownAndOnlyItCompletesThePhonePad) {
  auto* label = Object("Poster")->AddComponent<TextLabel>();
  auto* waiter = Waiter<NumberPadPhoneWaiter>("Phone");
  auto* game = Object("Game")->AddComponent<NumberPhoneGameController>();
  game->answerText = label, game->numberPadPhoneWaiter = waiter, game->number = 5551234;
  Enable(waiter);
  Step();
  EXPECT_EQ(label->text, "5551234");
  EXPECT_EQ(waiter->correctAnswer, "5551234");
  ASSERT_TRUE(Shown(panel->numberPadPhone));

  TextLabel* digits = panel->numberPadPhone->numberTexts[0].get();
  // Nothing at all, one digit short, one digit too many, and the last two digits swapped.
  for (const char* wrong : {"", "555123", "55512345", "5551243"}) {
    digits->SetText(wrong);
    panel->numberPadPhone->_onOkClicked();
    EXPECT_FALSE(waiter->Complete) << wrong;
  }
  EXPECT_EQ(controller->errorCount, 4) << "each wrong number is a mistake";
  EXPECT_FALSE(level->restarting);
  digits->SetText("5551234");
  panel->numberPadPhone->_onOkClicked();
  EXPECT_TRUE(waiter->Complete);
}
