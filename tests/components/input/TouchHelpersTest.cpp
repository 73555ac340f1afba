#include "components/input/TouchHelpers.h"

#include <string>
#include <vector>

#include "components/input/SwipeTrigger.h"
#include "components/input/Tap.h"
#include "engine/core/Time.h"
#include "tests/support/LevelFixture.h"

namespace {
class DelayedHoldTest : public LevelFixture {
 protected:
  DelayedHold* MakeHold(float delay, float holdTime) {
    DelayedHold* hold = Object("button", {1, 2, 0})->AddComponent<DelayedHold>();
    hold->delay = delay, hold->holdTime = holdTime;
    hold->onComplete.Add([this] { completions.push_back(Time::frameCount); });
    Step();  // started; this first frame compares with the zero vector and counts nothing
    return hold;
  }
  /// Frames from `since` to each completion after it.
  std::vector<int64_t> FramesFrom(int64_t since) const {
    std::vector<int64_t> out;
    for (int64_t frame : completions) out.push_back(frame - since), since = frame;
    return out;
  }
  std::vector<int64_t> completions;
};

// One frame either way: the held time is a sum of frame times.
void ExpectFrames(const std::vector<int64_t>& got, const std::vector<int64_t>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1) << "completion " << i;
}
}  // namespace

TEST_F(DelayedHoldTest, TheFirstCompletionOfAPressWaitsTheDelayAndTheLaterOnesTheHoldTime) {
  DelayedHold* hold = MakeHold(3, 1);
  hold->OnPointerDown(event);
  const int64_t pressed = Time::frameCount;
  Step(60 * 5 + 5);
  ExpectFrames(FramesFrom(pressed), {180, 60, 60});
  EXPECT_FALSE(hold->Complete);  // each one a pulse

  // Let go and pressed again: the delay again.
  hold->OnPointerUp(event);
  Step();
  completions.clear();
  hold->OnPointerDown(event);
  const int64_t again = Time::frameCount;
  Step(185);
  ExpectFrames(FramesFrom(again), {180});

  // Leaving the object is no release: the next press needs only the hold time.
  hold->OnPointerExit(event);
  Step();
  completions.clear();
  hold->OnPointerDown(event);
  const int64_t back = Time::frameCount;
  Step(65);
  ExpectFrames(FramesFrom(back), {60});
}

TEST_F(DelayedHoldTest, MovingPausesTheDelayWithoutClearingIt) {
  DelayedHold* hold = MakeHold(2, 1);
  hold->OnPointerDown(event);
  const int64_t pressed = Time::frameCount;
  Step(60);
  for (int i = 1; i <= 30; ++i) {  // dragged for half a second
    hold->transform()->SetLocalPosition({1 + 0.1f * static_cast<float>(i), 2, 0});
    Step();
  }
  Step(65);
  ExpectFrames(FramesFrom(pressed), {150});
}

namespace {
class EnterTapTest : public LevelFixture {};
}  // namespace

TEST_F(EnterTapTest, TheFirstEntryCompletesAndTheLaterOnesAreErrorsUntilAReset) {
  EnterTap* enter = Object("door")->AddComponent<EnterTap>();
  std::vector<std::string> log;
  enter->onComplete.Add([&] { log.push_back("complete"); });
  enter->onError.AddListener([&] { log.push_back("error"); });
  Step();
  enter->OnPointerEnter(event);
  enter->OnPointerEnter(event);
  enter->OnPointerEnter(event);
  EXPECT_TRUE(enter->Complete);
  EXPECT_EQ(enter->count, 3);
  enter->Reset();
  EXPECT_EQ(enter->count, 0);
  enter->OnPointerEnter(event);
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "error", "error", "complete"}));
}

namespace {
// A cat that can be poked (tapped) or stroked (swiped): the swipe before the tap on the object,
// as a level has them, and the handlers called in that order, as the event system does.
class TapSwipeSelectorTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    GameObject* cat = Object("cat");
    swipe = cat->AddComponent<SwipeTrigger>();
    swipe->swipeDirection = SwipeDirections::All;
    swipe->useUnComplete = true;
    tap = cat->AddComponent<Tap>();
    tap->useUnTap = true;
    for (TriggerType type : {TriggerType::Tap, TriggerType::Swipe}) {
      TapSwipeSelector* selector = cat->AddComponent<TapSwipeSelector>();
      selector->tap = tap, selector->swipe = swipe, selector->type = type;
      selector->onComplete.Add([this, type] { pulses.push_back(type == TriggerType::Tap ? "tap" : "swipe"); });
      selectors.push_back(selector);
    }
    Step();
  }
  void Try(float dx) {
    Down(0, {0, 0, 0});
    Step();
    event.pointerId = 0;
    swipe->OnPointerDown(event);
    tap->OnPointerDown(event);
    Move(0, {dx, 0, 0});
    Step();
    swipe->OnPointerUp(event);
    tap->OnPointerUp(event);
    Up(0);
    Step();
  }
  SwipeTrigger* swipe = nullptr;
  Tap* tap = nullptr;
  std::vector<TapSwipeSelector*> selectors;
  std::vector<std::string> pulses;
};
}  // namespace

TEST_F(TapSwipeSelectorTest, EachKindPulsesOnlyItsSelectorAndASwipeSwallowsItsReleasingTap) {
  Try(0);     // a plain tap
  Try(1.5f);  // a swipe of 150 pixels: the tap its release completes is no tap
  Try(0);     // and the next tap counts again
  EXPECT_EQ(pulses, (std::vector<std::string>{"tap", "swipe", "tap"}));
  for (TapSwipeSelector* selector : selectors) {
    EXPECT_FALSE(selector->Complete);
    EXPECT_FALSE(selector->_swipeTriggered);
  }
}

namespace {
class SyncFingerPositionTest : public LevelFixture {};
}  // namespace

TEST_F(SyncFingerPositionTest, FollowsOneFingerAndStandsStillUnderTwo) {
  GameObject* hand = Object("hand", {0, 0, 5});
  hand->AddComponent<SyncFingerPosition>();
  Step();
  EXPECT_EQ(hand->transform()->position(), (Vector3{0, 0, 5}));  // no finger: it stays
  Down(0, {2, 3, 0});
  Step();
  EXPECT_EQ(hand->transform()->position(), (Vector3{2, 3, 5}));  // its own depth kept
  Move(0, {-1, 1, 0});
  Step();
  EXPECT_EQ(hand->transform()->position(), (Vector3{-1, 1, 5}));
  Down(1, {4, 4, 0});
  Move(0, {0, -2, 0});
  Step();
  EXPECT_EQ(hand->transform()->position(), (Vector3{-1, 1, 5}));
  Up(1);
  Step();  // the lifted finger is still listed, ended, for this frame
  Step();
  EXPECT_EQ(hand->transform()->position(), (Vector3{0, -2, 5}));
}
