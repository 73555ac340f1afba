#include <gtest/gtest.h>

#include "components/controls/AnswerWaiters.h"
#include "components/controls/ButtonWaiters.h"
#include "components/controls/JoystickWaiters.h"
#include "components/controls/NumberPadWaiters.h"
#include "tests/components/controls/ControlsFixture.h"

namespace {
class WaitersTest : public ControlsFixture {};
}  // namespace

TEST_F(WaitersTest, AnswerGridWaiterCompletesOnTheRightAnswerAndCountsWrongOnes) {
  auto* waiter = Waiter<AnswerGridWaiter>();
  waiter->answers = {"3", "4", "5"};
  waiter->correctIndex = 2;
  panel->counter->gameObject()->SetActive(true);
  Enable(waiter);
  EXPECT_FALSE(Shown(panel->counter));  // the other controls are hidden at once
  Step();
  ASSERT_TRUE(Shown(panel->answerGrid));
  panel->answerGrid->OnAnswerClicked(0);
  EXPECT_EQ(controller->errorCount, 1);
  EXPECT_FALSE(waiter->Complete);
  panel->answerGrid->OnAnswerClicked(2);
  EXPECT_TRUE(waiter->Complete);
}

// Disabled without hiding: the grid stays, but it no longer reaches the waiter.
TEST_F(WaitersTest, AnswerGridWaiterLetsGoOfTheGridWhenDisabled) {
  auto* waiter = Waiter<AnswerGridWaiter>();
  waiter->answers = {"a", "b"};
  waiter->hideOnDisable = false;
  Enable(waiter);
  Step();
  Enable(waiter, false);
  EXPECT_TRUE(Shown(panel->answerGrid));
  panel->answerGrid->OnAnswerClicked(0);
  EXPECT_FALSE(waiter->Complete);
  EXPECT_EQ(panel->answerGrid->onComplete.Count() + panel->answerGrid->onError.Count(), 0u);
}

// Two counters waiters share the counter; each takes back exactly its own handlers.
TEST_F(WaitersTest, HandlersAreRemovedByIdentity) {
  auto* first = Waiter<CounterWaiter>("First");
  auto* second = Waiter<CounterWaiter>("Second");
  first->correctCounter = second->correctCounter = 0;
  first->hideOnDisable = false;  // a hide would empty the counter's callbacks, the other's too
  second->hideOtherControls = false;
  Enable(first);
  Enable(second);
  Step();
  Counter* counter = panel->counter.get();
  EXPECT_EQ(counter->onComplete.Count(), 2u);
  Enable(first, false);
  EXPECT_EQ(counter->onComplete.Count(), 1u);
  EXPECT_EQ(counter->onError.Count(), 1u);
  counter->OnOkButtonClicked();
  EXPECT_FALSE(first->Complete);
  EXPECT_TRUE(second->Complete);
}

// A waiter enabled and disabled in one frame leaves neither the counter nor a handler behind,
// whether or not it hides on disable.
TEST_F(WaitersTest, AWaiterGoneBeforeItsControlShowedLendsNothing) {
  for (bool hideOnDisable : {true, false}) {
    auto* waiter = Waiter<CounterWaiter>();
    waiter->hideOnDisable = hideOnDisable;
    Enable(waiter);
    Enable(waiter, false);
    Step(2);
    EXPECT_FALSE(Shown(panel->counter)) << hideOnDisable;
    EXPECT_EQ(panel->counter->onComplete.Count(), 0u) << hideOnDisable;
  }
}

// A level replaced by one with the same control (a restart): in the frame of the load the new
// waiter asks for the counter, and the old one hides it as it is destroyed at the frame's end;
// the new one still gets it.
TEST_F(WaitersTest, TheNextLevelsWaiterGetsTheControlTheOldOneHides) {
  auto* old = Waiter<CounterWaiter>("Old");
  Enable(old);
  Step();
  auto* next = Waiter<CounterWaiter>("Next");
  next->correctCounter = 1;
  Object("Loader")->AddComponent<FrameAction>()->action = [&] {
    Object::Destroy(old->gameObject());
    Enable(next);
  };
  Step(2);
  ASSERT_TRUE(Shown(panel->counter));
  panel->counter->OnIncCounterClicked();
  panel->counter->OnOkButtonClicked();
  EXPECT_TRUE(next->Complete);
}

TEST_F(WaitersTest, CounterWaiterKeepsTheCounterButDropsItsHandlersWhenDestroyed) {
  auto* waiter = Waiter<CounterWaiter>();
  waiter->hideOnDisable = false;
  Enable(waiter);
  Step();
  Object::Destroy(waiter->gameObject());
  Step();
  EXPECT_TRUE(Shown(panel->counter));
  EXPECT_EQ(panel->counter->onComplete.Count() + panel->counter->onError.Count(), 0u);
}

TEST_F(WaitersTest, ButtonWaitersShowLaterOnlyTheFirstTime) {
  auto* waiter = Waiter<OkButtonWaiter>();
  Enable(waiter);
  EXPECT_FALSE(Shown(panel->okButton));
  Step();
  EXPECT_TRUE(Shown(panel->okButton));
  Enable(waiter, false);
  EXPECT_FALSE(Shown(panel->okButton));
  Enable(waiter);
  EXPECT_TRUE(Shown(panel->okButton));
  panel->okButton->OnOkButtonClicked();
  EXPECT_TRUE(waiter->Complete);
}

TEST_F(WaitersTest, StartButtonWaiterPulsesWithAutoResetAndHidesStartAndPause) {
  auto* waiter = Waiter<StartButtonWaiter>();
  waiter->autoReset = true;
  int pulses = 0;
  waiter->onComplete.Add([&] { ++pulses; });
  Enable(waiter);
  Step();
  panel->startButton->OnOkButtonClicked();
  panel->startButton->OnOkButtonClicked();
  EXPECT_EQ(pulses, 2);
  EXPECT_FALSE(waiter->Complete);

  panel->pauseButton->gameObject()->SetActive(true);
  Enable(waiter, false);
  EXPECT_FALSE(Shown(panel->startButton));
  EXPECT_FALSE(Shown(panel->pauseButton));
}

TEST_F(WaitersTest, WithoutAGameScreenAWaiterStaysInert) {
  manager->windows.clear();
  auto* waiter = Waiter<AnswerGridWaiter>();
  waiter->answers = {"a"};
  Enable(waiter);
  Step();
  Enable(waiter, false);
  EXPECT_FALSE(Shown(panel->answerGrid));
  EXPECT_FALSE(waiter->_standartControls);
}

TEST_F(WaitersTest, JoystickWaitersRelayEveryFrameAndShowTheirType) {
  auto* cross = Waiter<CrossJoystickWaiter>("Cross");
  cross->crossJoystickType = CrossJoystickTypes::Drive;
  int ups = 0;
  cross->onUp.AddListener([&] { ++ups; });
  Enable(cross);
  Step();
  ASSERT_TRUE(Shown(panel->crossDriveJoystick));
  EXPECT_FALSE(Shown(panel->crossJoystick));
  CrossJoystick* drive = panel->crossDriveJoystick.get();
  drive->SetValue(true, drive->upButton.get());
  drive->SetValue(true, drive->leftButton.get());  // no left callback set: nothing happens
  Step(3);
  EXPECT_EQ(ups, 3);

  auto* leftRight = Waiter<LeftRightJoystickWaiter>("LeftRight");
  leftRight->leftRightJoystickType = LeftRightJoystickTypes::Fist;
  Enable(leftRight);
  Step();
  EXPECT_FALSE(Shown(panel->crossDriveJoystick));
  EXPECT_TRUE(Shown(panel->leftRightJoystick));
  EXPECT_TRUE(panel->leftRightJoystick->fistButton->activeSelf());
}

// The phone pad waiter listens for the level clear once, however often it is enabled and
// disabled, and returns the pad then; a destroyed waiter leaves nothing behind.
TEST_F(WaitersTest, PhonePadWaiterReturnsThePadOnceAtTheLevelClear) {
  auto* waiter = Waiter<NumberPadPhoneWaiter>();
  waiter->changeParent = true;
  for (int i = 0; i < 3; ++i) {
    Enable(waiter);
    Step();
    Enable(waiter, false);
  }
  EXPECT_EQ(controller->onLevelClear.Count(), 1u);
  EXPECT_EQ(panel->numberPadPhone->transform()->parent(), waiter->transform());

  controller->onLevelClear.Invoke();
  EXPECT_EQ(panel->numberPadPhone->transform()->parent(), panel->transform());
  EXPECT_FALSE(Shown(panel->numberPadPhone));
  EXPECT_EQ(controller->onLevelClear.Count(), 0u);

  Enable(waiter);
  EXPECT_EQ(controller->onLevelClear.Count(), 1u);
  Object::Destroy(waiter->gameObject());
  Step();
  EXPECT_EQ(controller->onLevelClear.Count(), 0u);
}

TEST_F(WaitersTest, PhonePadWaiterJudgesTheDigitsAsText) {
  auto* trigger = Waiter<BaseTrigger>("Trigger");
  Enable(trigger);
  auto* waiter = Waiter<NumberPadPhoneWaiter>();
  waiter->correctAnswer = "0451";
  waiter->waitForTrigger = trigger;
  panel->answerGrid->gameObject()->SetActive(true);
  Enable(waiter);
  EXPECT_FALSE(Shown(panel->answerGrid));  // the others are hidden at enable already
  Step(2);
  EXPECT_FALSE(Shown(panel->numberPadPhone));
  trigger->SetComplete();
  Step();
  ASSERT_TRUE(Shown(panel->numberPadPhone));

  TextLabel* digits = panel->numberPadPhone->numberTexts[0].get();
  digits->SetText("451");
  panel->numberPadPhone->_onOkClicked();
  EXPECT_FALSE(waiter->Complete);
  EXPECT_EQ(controller->errorCount, 1);
  digits->SetText("0451");
  panel->numberPadPhone->_onOkClicked();
  EXPECT_TRUE(waiter->Complete);
}

TEST_F(WaitersTest, NumberPadWaiterPassesPressesOnAndHidesWhenDestroyed) {
  auto* waiter = Waiter<NumberPadWaiter>();
  std::vector<int> digits;
  waiter->onNumberClicked.Add([&](int d) { digits.push_back(d); });
  Enable(waiter);
  Step();
  ASSERT_TRUE(Shown(panel->numberPad));
  panel->numberPad->_onNumberClicked(7);
  panel->numberPad->_onOkClicked();  // no OK listener: nothing, and the waiter never completes
  EXPECT_EQ(digits, std::vector<int>{7});
  EXPECT_FALSE(waiter->Complete);
  Object::Destroy(waiter->gameObject());
  Step();
  EXPECT_FALSE(Shown(panel->numberPad));
  EXPECT_FALSE(panel->numberPad->_onNumberClicked);
}
