/*
 * Drives the on-screen joysticks with pointer events and keys and reads the result from one
 * string. Every joystick callback adds its letter: capitals for the cross, small letters for the
 * left-right one, so both who was called and in what order can be compared at once. Buttons call
 * from the frame update and not from the pointer event, which is why the tests step frames between
 * input and check. The last test covers the start button, which counts completions instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputSystem.h"
#include "tests/components/controls/ControlsFixture.h"

namespace {
class JoysticksTest : public ControlsFixture {
 protected:
  void SetUp() override {
    ControlsFixture::SetUp();
    cross = panel->crossJoystick.get();
    leftRight = panel->leftRightJoystick.get();
    cross->gameObject()->SetActive(true);
    leftRight->gameObject()->SetActive(true);
    cross->Init(Record("L"), Record("R"), Record("U"), Record("D"));
    // Begins in the jump layout; the fist test calls Init again to change it.
    leftRight->Init(Record("l"), Record("r"), Record("j"), LeftRightJoystickTypes::Jump);
    for (GameObject* o : {cross->leftButton.get(), cross->rightButton.get(), cross->upButton.get(),
                          cross->downButton.get(), leftRight->jumpButton.get(), leftRight->fistButton.get()})
      o->AddComponent<JoystickButton>();
    Step();  // the buttons find their joysticks
    // Drops whatever was recorded during the set-up frame, so each test starts from an empty
    // string.
    calls.clear();
  }
  // The name is captured by value because the returned callback outlives this call.
  std::function<void()> Record(std::string name) {
    return [this, name] { calls += name; };
  }
  static JoystickButton* ButtonOf(const Ref<GameObject>& o) { return o->GetComponent<JoystickButton>(); }

  CrossJoystick* cross = nullptr;
  LeftRightJoystick* leftRight = nullptr;
  std::string calls;
};
}  // namespace

// Up is pressed before left, yet each frame records "LU": the order comes from the directions, not
// from the presses. Two frames give "LULU".
TEST_F(JoysticksTest, HeldButtonsCallEveryFrameInDirectionOrder) {
  ButtonOf(cross->upButton)->OnPointerDown(event);
  ButtonOf(cross->leftButton)->OnPointerDown(event);
  Step(2);
  EXPECT_EQ(calls, "LULU");
  // Lifting the finger and sliding off are two ways to let go, and both must end the calls.
  ButtonOf(cross->upButton)->OnPointerUp(event);
  ButtonOf(cross->leftButton)->OnPointerExit(event);
  Step();
  EXPECT_EQ(calls, "LULU");
}

// A finger sliding off one button onto the next: the first stops, the second starts; an enter
// with no finger down presses nothing.
TEST_F(JoysticksTest, AFingerSlidesFromButtonToButton) {
  ButtonOf(cross->rightButton)->OnPointerEnter(event);
  Step();
  EXPECT_EQ(calls, "");
  // Puts a finger down in the input system, so that the later enter on the down button counts as a
  // slide and not as mere hovering.
  Down(0, {});
  Step();
  ButtonOf(cross->rightButton)->OnPointerDown(event);
  Step();
  ButtonOf(cross->rightButton)->OnPointerExit(event);
  ButtonOf(cross->downButton)->OnPointerEnter(event);
  Step();
  EXPECT_EQ(calls, "RD");
}

// A and D reach both active joysticks, the left-right one first, hence "lL". W and S belong to the
// cross alone and Space to the jump.
TEST_F(JoysticksTest, DesktopKeysDriveTheJoysticks) {
  const std::pair<KeyCode, const char*> keys[] = {
      {KeyCode::A, "lL"}, {KeyCode::D, "rR"}, {KeyCode::W, "U"}, {KeyCode::S, "D"}, {KeyCode::Space, "j"}};
  for (const auto& [key, expected] : keys) {
    calls.clear();
    InputSystem::Get().Key(key, true);
    Step();
    InputSystem::Get().Key(key, false);
    // A frame after the release: another call here would double the letters.
    Step();
    EXPECT_EQ(calls, expected);
  }
}

// Both layouts share the jump callback, so the fist button records "j" as well.
TEST_F(JoysticksTest, FistLayoutShowsTheFistButtonWhichJumps) {
  leftRight->Init(Record("l"), Record("r"), Record("j"), LeftRightJoystickTypes::Fist);
  EXPECT_TRUE(leftRight->fistButton->activeSelf());
  EXPECT_FALSE(leftRight->jumpButton->activeSelf());
  Step();  // the fist button starts
  ButtonOf(leftRight->fistButton)->OnPointerDown(event);
  Step();
  EXPECT_EQ(calls, "j");
}

// The button is pressed but no frame passes before the joystick is hidden, so not even one call
// may come through.
TEST_F(JoysticksTest, HidingAJoystickStopsItsCalls) {
  ButtonOf(cross->leftButton)->OnPointerDown(event);
  cross->gameObject()->SetActive(false);
  Step(2);
  EXPECT_EQ(calls, "");
}

TEST_F(JoysticksTest, StartButtonCompletesOnceOrPulsesWithAutoReset) {
  StartButton* button = panel->startButton.get();
  button->gameObject()->SetActive(true);
  int completions = 0;
  button->onComplete.Add([&] { ++completions; });
  // The first round ignores the second click because the button is already complete. In the second
  // round each click completes and resets, giving two completions and a button that is ready
  // again. Init also clears the completion left by the first round.
  for (bool autoReset : {false, true}) {
    completions = 0;
    button->Init(autoReset);
    button->OnOkButtonClicked();
    button->OnOkButtonClicked();
    EXPECT_EQ(completions, autoReset ? 2 : 1);
    EXPECT_EQ(button->Complete, !autoReset);
  }
  button->Init(false);
  button->OnOkButtonClicked();
  button->gameObject()->SetActive(false);
  button->gameObject()->SetActive(true);  // shown again: ready
  EXPECT_FALSE(button->Complete);
}
