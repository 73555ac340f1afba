/*
 * Checks two clock games against a fixed time: one read from hands that a finger drags, one typed
 * on a number pad. ClockTest sends finger input through Drag, while CurrentTimeTest invokes the
 * pad's events directly. SetLocalTime sets the time for both, and each TearDown returns to the
 * system clock so that the fixed time does not leak into later tests. Engine angles grow
 * anticlockwise, so a hand turned 30 degrees clockwise reads 330.
 */
#include "minigames/ClockGames/ClockGames.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
constexpr int64_t kMidnight = 1'700'006'400'000'000;  // 2023-11-15 00:00:00 UTC

// The clock takes microseconds: 14:05 is (14 * 60 + 5) * 60 = 50700 seconds after midnight, times
// a million. The int64_t factor keeps that product from overflowing an int.
void SetLocalTime(int hour, int minute, int second = 0) {
  Clock::SetFixed(kMidnight + ((hour * 60 + minute) * 60 + second) * int64_t{1'000'000}, 0);
}

// fmod keeps the sign of its argument, so one call is not enough: -30 stays -30, becomes 330 with
// 360 added, and the second fmod leaves it. For 30 the sum is 390, which the second call brings
// back to 30.
float WholeTurn(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); }

// A clock face at the origin, both hands up, and the screen tap whose press hands its finger over.
class ClockTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    tap = MakeTap("Screen");
    face = Object("Clock");
    minute = GameObject::Create("Minute", face->transform())->transform();
    hour = GameObject::Create("Hour", face->transform())->transform();
  }
  void TearDown() override {
    Clock::UseSystem();
    MiniGameFixture::TearDown();
  }
  ClockController* Make() {
    clock = face->AddComponent<ClockController>();
    clock->screenTap = tap;
    clock->minuteTransform = minute;
    clock->hourTransform = hour;
    return clock;
  }
  /// The finger put down `from` degrees clockwise of twelve, 3 units from the centre, carried
  /// round to `to` at most 6 degrees a frame, then lifted.
  void Drag(float from, float to) {
    // Turns clock degrees into the usual angle from the x axis: 0 becomes 90 and gives (0, 3), 90
    // becomes 0 and gives (3, 0).
    auto at = [](float clockwise) {
      const float a = (90 - clockwise) * 3.14159265f / 180;
      return Vector3{3 * std::cos(a), 3 * std::sin(a), 0};
    };
    Down(0, at(from));
    Step();
    // The id is set before the tap completes, so a listener called by SetComplete already finds
    // the finger that was put down.
    tap->touchId = 0;
    tap->SetComplete();
    // 0 and 360 are the same point, so only the places between them show a turn: 360 degrees take
    // 60 steps. Equal ends give 0, raised to 1, which also keeps the division below valid.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / 6)));  // held a frame at least
    for (int i = 1; i <= steps; ++i) {
      Move(0, at(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)));
      Step();
    }
    Up(0);
    // Without the reset the tap would still be complete when the next Drag presses it.
    tap->Reset();
    Step();
  }

  Tap* tap = nullptr;
  GameObject* face = nullptr;
  Transform* minute = nullptr;
  Transform* hour = nullptr;
  ClockController* clock = nullptr;
};
}  // namespace

TEST_F(ClockTest, UndraggedHandsReadTwelveSoTheyAreRightOnlyAtNoonAndMidnight) {
  const struct {
    int hour, minute;
    bool complete;
  } cases[] = {{12, 0, true}, {0, 0, true}, {14, 5, false}, {0, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour * 100 + c.minute);
    SetLocalTime(c.hour, c.minute);
    Make();
    Step(2);
    EXPECT_EQ(clock->Complete, c.complete);
    // Only the component goes; the face and its hands stay for the next case.
    Object::Destroy(clock);
    Step();
  }
}

TEST_F(ClockTest, AFullTurnOfTheMinuteHandTurnsTheHourHandOneHourAndBackwardsUndoesIt) {
  SetLocalTime(14, 5);
  Make();
  Step();
  Drag(0, 360);
  EXPECT_NEAR(WholeTurn(hour->localEulerAngles().z), 330, 0.01f) << "30 degrees clockwise";
  EXPECT_NEAR(WholeTurn(minute->localEulerAngles().z), 0, 0.01f);
  Drag(360, 275);
  // The hour hand moves a twelfth as far as the minute hand: 85 degrees back take about 7.08 off
  // its 30.
  EXPECT_NEAR(WholeTurn(hour->localEulerAngles().z), 330 + 85 / 12.0f, 0.01f);
  EXPECT_EQ(clock->_hours, 0);
  // 275 degrees are 45.83 minutes, and the part of a minute is dropped.
  EXPECT_EQ(clock->_minutes, 45) << "back from one o'clock to a quarter to";
  EXPECT_FALSE(clock->Complete);
}

TEST_F(ClockTest, AtFiveAfterTwoInTheAfternoonTheHandsMustShowFiveAfterTwo) {
  SetLocalTime(14, 5);
  Make();
  Step();
  Drag(0, 748);  // two turns and four minutes: the hand short of the five reads four
  EXPECT_EQ(clock->_hours, 2);
  EXPECT_EQ(clock->_minutes, 4);
  EXPECT_FALSE(clock->Complete);
  // Starts where the last drag ended, so the hand does not jump. 752 is two turns and 32 degrees,
  // or 5.33 minutes, which reads five.
  Drag(748, 752);
  EXPECT_EQ(clock->_hours, 2);
  EXPECT_EQ(clock->_minutes, 5);
  EXPECT_TRUE(clock->Complete);
  const float held = minute->localEulerAngles().z;
  Drag(752, 792);
  EXPECT_EQ(minute->localEulerAngles().z, held) << "a complete clock no longer follows the finger";
}

TEST_F(ClockTest, APressAwayFromTheMinuteHandTurnsItThereAndTheHourHandWithIt) {
  SetLocalTime(14, 5);
  Make();
  Step();
  Drag(90, 90);  // a press at three o'clock: the hand jumps a quarter turn
  EXPECT_NEAR(WholeTurn(minute->localEulerAngles().z), 270, 0.01f);
  EXPECT_NEAR(WholeTurn(hour->localEulerAngles().z), 360 - 7.5f, 0.01f);
}

namespace {
// The time typed on the panel pad's presses, into four digit boxes.
class CurrentTimeTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    pad = Object("Pad")->AddComponent<NumberPadWaiter>();
    game = Object("Time")->AddComponent<CurrentTimeGameController>();
    game->numberPadWaiter = pad;
    for (int i = 0; i < 4; ++i) {
      boxes[i] = Object(("Box" + std::to_string(i)).c_str())->AddComponent<TextLabel>();
      // Filled with something visible so that the clearing at the start can be seen.
      boxes[i]->SetText("?");
      game->textNumbers.push_back(boxes[i]);
    }
    Step();
  }
  void TearDown() override {
    Clock::UseSystem();
    MiniGameFixture::TearDown();
  }
  void Type(const std::string& digits) {
    for (char d : digits) pad->onNumberClicked.Invoke(d - '0');
  }
  std::string Boxes() const {
    std::string shown;
    for (TextLabel* box : boxes) shown += box->text.empty() ? "_" : box->text;
    return shown;
  }

  NumberPadWaiter* pad = nullptr;
  CurrentTimeGameController* game = nullptr;
  TextLabel* boxes[4] = {};
};
}  // namespace

TEST_F(CurrentTimeTest, OkJudgesTheFourDigitsOfTheTwentyFourHourTime) {
  EXPECT_EQ(Boxes(), "____") << "cleared at the start";
  SetLocalTime(14, 5);
  const struct {
    const char* typed;
    bool complete;
  } cases[] = {{"0205", false}, {"140", false}, {"", false}, {"1405", true}};
  int errors = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.typed);
    pad->onOkClicked.Invoke();
    EXPECT_EQ(game->Complete, c.complete);
    if (!c.complete) {
      EXPECT_EQ(controller->errorCount, ++errors);
      EXPECT_EQ(Boxes(), "____") << "a wrong time empties the boxes";
      // Back at -1, the next digit typed goes into the first box again.
      EXPECT_EQ(game->_index, -1);
    }
  }
  EXPECT_EQ(Boxes(), "1405");
}

TEST_F(CurrentTimeTest, AFifthDigitIsAMistakeAndClearStartsAgain) {
  SetLocalTime(9, 30);
  Type("0931");
  EXPECT_EQ(Boxes(), "0931");
  Type("7");
  EXPECT_EQ(controller->errorCount, 1);
  EXPECT_EQ(Boxes(), "0931") << "the four digits stay";
  pad->onClearClicked.Invoke();
  EXPECT_EQ(Boxes(), "____");
  Type("0930");
  pad->onOkClicked.Invoke();
  EXPECT_TRUE(game->Complete);
}

TEST_F(CurrentTimeTest, ATimeTypedAcrossAMinuteChangeFailsOnceThenTheNewMinuteWins) {
  SetLocalTime(23, 59, 59);
  Type("2359");
  SetLocalTime(0, 0, 0);
  // The answer is compared with the time when OK is pressed, not when the digits were typed.
  pad->onOkClicked.Invoke();
  EXPECT_FALSE(game->Complete);
  EXPECT_EQ(controller->errorCount, 1);
  Type("0000");
  pad->onOkClicked.Invoke();
  EXPECT_TRUE(game->Complete);
  pad->onNumberClicked.Invoke(1);
  EXPECT_EQ(Boxes(), "0000") << "nothing changes once complete";
}
