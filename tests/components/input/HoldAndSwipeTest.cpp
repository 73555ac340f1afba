#include <string>
#include <vector>

#include "components/input/Hold.h"
#include "components/input/SwipeTrigger.h"
#include "components/input/Tap.h"
#include "components/input/TapAndMove.h"
#include "engine/render/TextLabel.h"
#include "tests/support/LevelFixture.h"

namespace {
class HoldTest : public LevelFixture {
 protected:
  Hold* MakeHold(float holdTime = 1) {
    GameObject* o = Object("stone");
    Hold* hold = o->AddComponent<Hold>();
    hold->holdTime = holdTime;
    hold->onComplete.Add([this] { ++completions; });
    Step();  // started
    return hold;
  }
  void Press(Hold* hold) { hold->OnPointerDown(event); }
  void Release(Hold* hold) { hold->OnPointerUp(event); }
  int completions = 0;
};
}  // namespace

TEST_F(HoldTest, ASecondOfStillPressPulsesAndABreakStartsTheCountAgain) {
  Hold* hold = MakeHold(1);
  Press(hold);
  Step(30);  // half a second
  Release(hold);
  Step();  // the frame without the press clears the time
  Press(hold);
  Step(59);
  EXPECT_EQ(completions, 0);
  Step(2);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(hold->Complete);  // a pulse
  Step(61);                      // a continued press pulses again a second later
  EXPECT_EQ(completions, 2);
}

TEST_F(HoldTest, MovingPausesTheCountWithoutClearingIt) {
  Hold* hold = MakeHold(1);
  Press(hold);
  Step(40);
  for (int i = 1; i <= 30; ++i) {  // dragged for half a second
    hold->transform()->SetLocalPosition({0.1f * static_cast<float>(i), 0, 0});
    Step();
  }
  EXPECT_EQ(completions, 0);
  Step(22);
  EXPECT_EQ(completions, 1);
}

TEST_F(HoldTest, ASuccessStopsTheDragAndTheTapUntilTheRelease) {
  Hold* hold = MakeHold(0.5f);
  hold->disableTap = true;
  hold->disableReset = true;
  TapAndMove* drag = hold->gameObject()->AddComponent<TapAndMove>();
  Tap* tap = hold->gameObject()->AddComponent<Tap>();
  Step();
  Press(hold);
  Step(31);
  EXPECT_TRUE(hold->Complete);  // disableReset: it stays complete while held
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(drag->enabled());
  EXPECT_FALSE(tap->enabled());
  Release(hold);
  EXPECT_FALSE(hold->Complete);  // the release resets it
  EXPECT_TRUE(drag->enabled());
  EXPECT_FALSE(tap->enabled());  // the tap comes back one frame later
  Step();
  EXPECT_TRUE(tap->enabled());

  hold->disableResetOnUpExit = true;
  Press(hold);
  Step(31);
  hold->OnPointerExit(event);  // leaving gives the tap back at once and keeps the completion
  EXPECT_TRUE(tap->enabled());
  EXPECT_TRUE(hold->Complete);
}

namespace {
class MultyTapTest : public LevelFixture {
 protected:
  MultyTap* MakeTap(int count) {
    MultyTap* tap = Object("button")->AddComponent<MultyTap>();
    tap->tapCount = count;
    tap->onComplete.Add([this] { log.push_back("complete"); });
    tap->onUnTap.Add([this] { log.push_back("untap"); });
    Step();
    return tap;
  }
  void Down(MultyTap* tap, int finger) {
    event.pointerId = finger;
    tap->OnPointerDown(event);
  }
  void Lift(MultyTap* tap, int finger) {
    event.pointerId = finger;
    tap->OnPointerUp(event);
  }
  std::vector<std::string> log;
};
}  // namespace

TEST_F(MultyTapTest, TwoFingersCompleteAndTheLastToLeaveUntaps) {
  MultyTap* tap = MakeTap(2);
  Down(tap, 0);
  Down(tap, 0);  // the same finger twice counts once
  EXPECT_FALSE(tap->Complete);
  Down(tap, 1);
  Down(tap, 2);  // a third changes nothing
  Lift(tap, 1);
  Lift(tap, 0);
  EXPECT_TRUE(tap->Complete);  // lifting does not reset it
  Lift(tap, 2);
  Lift(tap, 2);  // nobody left: ignored
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "untap"}));
}

TEST_F(MultyTapTest, ThreeFingersCountOnlyWhenDownTogether) {
  MultyTap* tap = MakeTap(3);
  Down(tap, 0);
  Down(tap, 1);
  Lift(tap, 0);
  Down(tap, 2);  // two down: 1 and 2
  EXPECT_FALSE(tap->Complete);
  Down(tap, 3);
  EXPECT_TRUE(tap->Complete);
}

namespace {
class SwipeTest : public LevelFixture {
 protected:
  /// A finger down at screen (x, y), the press delivered, then moved by (dx, dy) and released.
  template <class T>
  void Swipe(T* trigger, Vector2 from, Vector2 by, bool release = true) {
    InputSystem::Get().PointerDown(0, from);
    Step();
    event.pointerId = 0;
    trigger->OnPointerDown(event);
    InputSystem::Get().PointerMove(0, from + by);
    Step();
    if (!release) return;
    trigger->OnPointerUp(event);
    InputSystem::Get().PointerUp(0);
    Step();
  }
};

struct SwipeCase {
  SwipeDirections accepted;
  Vector2 by;
  bool completes;
  SwipeDirections recorded;
};
}  // namespace

TEST_F(SwipeTest, TheDominantAxisAndTheLengthDecide) {
  using D = SwipeDirections;
  const SwipeCase cases[] = {
      {D::Right, {39, 0}, false, D::All},
      {D::Right, {40, 0}, true, D::Right},
      {D::Right, {-60, 0}, false, D::All},
      {D::All, {50, 50}, true, D::Up},  // a tie counts as vertical
      {D::All, {-10, -45}, true, D::Down},
      {D::Horizontal, {-70, 10}, true, D::Horizontal},
      {D::Vertical, {0, 40}, true, D::Vertical},
      {D::Left, {-20, 60}, false, D::All},
  };
  for (const SwipeCase& c : cases) {
    SwipeTrigger* swipe = Object("pad")->AddComponent<SwipeTrigger>();
    swipe->swipeDirection = c.accepted;
    Step();
    Swipe(swipe, {300, 300}, c.by);
    EXPECT_EQ(swipe->Complete, c.completes) << c.by.x << "," << c.by.y;
    EXPECT_EQ(swipe->realSwipeDirection, c.recorded) << c.by.x << "," << c.by.y;
    EXPECT_EQ(swipe->touchId, -1);
    Object::Destroy(swipe->gameObject());
  }
}

TEST_F(SwipeTest, WithUpdateAndUnCompleteALongSwipePulsesOncePerLength) {
  SwipeTrigger* swipe = Object("pad")->AddComponent<SwipeTrigger>();
  swipe->swipeDirection = SwipeDirections::Up;
  swipe->useUpdate = swipe->useUnComplete = true;
  int pulses = 0;
  swipe->onComplete.Add([&] { ++pulses; });
  Step();
  InputSystem::Get().PointerDown(0, {300, 300});
  Step();
  event.pointerId = 0;
  swipe->OnPointerDown(event);
  // 156 pixels up, 13 a frame: each accepted part (past 40) restarts from the finger, so the
  // swipe is accepted at 52, 104 and 156.
  for (int i = 1; i <= 12; ++i) {
    InputSystem::Get().PointerMove(0, {300, 300 + 13.0f * static_cast<float>(i)});
    Step();
  }
  EXPECT_EQ(pulses, 3);
  EXPECT_FALSE(swipe->Complete);
}

TEST_F(SwipeTest, ProgressFillsForwardAndRollsBackUnlessTold) {
  // The screen is 1080 pixels wide: half of it is 540 pixels.
  SwipeProgressTrigger* swipe = Object("rope")->AddComponent<SwipeProgressTrigger>();
  swipe->swipeDirection = SwipeProgressDirections::Right;
  swipe->swipeDist = 0.5f;
  Step();
  Swipe(swipe, {0, 500}, {270, 0}, false);
  EXPECT_NEAR(swipe->progress, 0, 1e-4f);  // without useUpdate it is read at the release
  swipe->OnPointerUp(event);
  EXPECT_NEAR(swipe->progress, 0, 1e-4f);  // half way and let go: back to 0
  InputSystem::Get().PointerUp(0);
  Step();

  swipe->disableRollbackToZero = true;
  Swipe(swipe, {0, 500}, {270, 0});
  EXPECT_NEAR(swipe->progress, 0.5f, 1e-4f);
  EXPECT_FALSE(swipe->Complete);
  Swipe(swipe, {300, 500}, {-200, 0});  // backwards adds nothing
  EXPECT_NEAR(swipe->progress, 0.5f, 1e-4f);
  Swipe(swipe, {0, 500}, {270, 0});
  EXPECT_TRUE(swipe->Complete);

  // Rubbing back and forth keeps filling it while the finger stays down.
  SwipeProgressTrigger* rub = Object("rub")->AddComponent<SwipeProgressTrigger>();
  rub->swipeDirection = SwipeProgressDirections::Horizontal;
  rub->swipeDist = 0.5f;
  rub->useUpdate = true;
  Step();
  InputSystem::Get().PointerDown(1, {500, 500});
  Step();
  event.pointerId = 1;
  rub->OnPointerDown(event);
  for (float x : {700.0f, 520.0f, 700.0f, 520.0f, 700.0f}) {
    InputSystem::Get().PointerMove(1, {x, 500});
    Step();
  }
  EXPECT_TRUE(rub->Complete);
}

namespace {
class AlphabetTest : public LevelFixture {
 protected:
  VerticalAlphabetCircle* MakeWheel(int target) {
    GameObject* o = Object("wheel");
    label = o->AddComponent<TextLabel>();
    VerticalAlphabetCircle* wheel = o->AddComponent<VerticalAlphabetCircle>();
    wheel->targetIndex = target;
    wheel->visibleCount = 3;
    Step();
    return wheel;
  }
  void Grab(VerticalAlphabetCircle* wheel, float y) {
    InputSystem::Get().PointerDown(0, {500, y});
    Step();
    event.pointerId = 0;
    event.position = {500, y};
    wheel->OnPointerDown(event);
  }
  void MoveTo(float y) {
    InputSystem::Get().PointerMove(0, {500, y});
    Step();
  }
  TextLabel* label = nullptr;
};
}  // namespace

TEST_F(AlphabetTest, SlidingTurnsTheWheelAndItIsCompleteOnTheWantedLetter) {
  VerticalAlphabetCircle* wheel = MakeWheel(25);
  EXPECT_EQ(label->text, "A\nB\nC\n");
  EXPECT_FALSE(wheel->Complete);
  Grab(wheel, 500);
  MoveTo(480);  // one step down from A: Z on top
  EXPECT_EQ(label->text, "Z\nA\nB\n");
  EXPECT_TRUE(wheel->Complete);
  MoveTo(545);  // three steps up in one frame (65 pixels): C
  EXPECT_EQ(wheel->_index, 2);
  EXPECT_FALSE(wheel->Complete);

  BaseTrigger* block = Object("lock")->AddComponent<BaseTrigger>();
  wheel->blockTrigger = block;
  block->SetComplete();
  MoveTo(700);
  EXPECT_EQ(wheel->_index, 2);  // blocked: the wheel stands still
}

TEST_F(AlphabetTest, TheFirstLetterAsTargetCompletesAtStart) {
  EXPECT_TRUE(MakeWheel(0)->Complete);
}
