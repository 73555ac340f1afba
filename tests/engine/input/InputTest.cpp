/*
 * Checks the path from raw pointer and key events to what game code reads: touch phases, key
 * edges, two-finger gestures and strokes matched against patterns. Events are queued on
 * InputSystem and show up in Input and Gestures after the next Step, so the tests alternate
 * between queuing and stepping. Scripts feed the same state: Parse validates the lines, Attach
 * ties them to the world, and each line acts when its frame comes. The stroke test works on plain
 * point lists and needs no world.
 */
#include <cmath>

#include "engine/input/Gestures.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/StrokeRecognizer.h"
#include "engine/render/Screen.h"
#include "tests/support/WorldFixture.h"

namespace {
using InputTest = WorldFixture;

// Keeps the order in which Input lists the touches, so comparing the result checks their number
// and order as well as their phases.
std::vector<TouchPhase> Phases() {
  std::vector<TouchPhase> out;
  for (const Touch& t : Input::touches()) out.push_back(t.phase);
  return out;
}
}  // namespace

TEST_F(InputTest, TouchPhasesFollowTheFinger) {
  auto& input = InputSystem::Get();
  using P = std::vector<TouchPhase>;
  input.PointerDown(0, {100, 200});
  Step();
  EXPECT_EQ(Phases(), (P{TouchPhase::Began}));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Step();
  EXPECT_EQ(Phases(), (P{TouchPhase::Stationary}));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  input.PointerMove(0, {110, 190});
  input.PointerDown(3, {500, 500});
  Step();
  EXPECT_EQ(Phases(), (P{TouchPhase::Moved, TouchPhase::Began}));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -10));
  EXPECT_EQ(Input::GetTouch(0).startPosition, Vector2(100, 200));
  // A finished touch stays in the list for the frame that reports its end, and is gone a frame
  // later. The second argument turns the end of pointer 3 into a cancel.
  input.PointerUp(0);
  input.PointerUp(3, true);
  Step();
  EXPECT_EQ(Phases(), (P{TouchPhase::Ended, TouchPhase::Canceled}));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Step();
  EXPECT_EQ(Input::touchCount(), 0);

  // Down and up inside one frame: seen down, then up.
  input.PointerDown(1, {1, 1});
  input.PointerUp(1);
  Step();
  EXPECT_EQ(Phases(), (P{TouchPhase::Began}));
  Step();
  EXPECT_EQ(Phases(), (P{TouchPhase::Ended}));
}

TEST_F(InputTest, KeysHaveOneFrameEdges) {
  auto& input = InputSystem::Get();
  input.Key(KeyCode::Space, true);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space) && Input::GetKey(KeyCode::Space));
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  input.Key(KeyCode::Space, false);
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, GesturesMeasurePinchTwistAndDrag) {
  auto& input = InputSystem::Get();
  auto& gestures = Gestures::Get();
  std::vector<std::string> log;
  float pinch = 0, twist = 0;
  Vector2 delta;
  gestures.onFingerDown.Add([&](const GestureFinger& f) { log.push_back("down" + std::to_string(f.index)); });
  gestures.onFingerUp.Add([&](const GestureFinger& f) { log.push_back("up" + std::to_string(f.index)); });
  gestures.onGesture.Add([&](const GestureFingers& f) {
    pinch = f.PinchScale();
    twist = f.TwistDegrees();
    delta = f.ScreenDelta();
  });
  input.PointerDown(0, {400, 500});
  input.PointerDown(1, {600, 500});
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"down0", "down1"}));
  // The variable started at 0, so a 1 also proves that the gesture callback ran in the very frame
  // the fingers came down.
  EXPECT_FLOAT_EQ(pinch, 1);

  input.PointerMove(0, {300, 500});  // spread to twice the distance
  input.PointerMove(1, {700, 500});
  Step();
  EXPECT_NEAR(pinch, 2, 1e-4);
  EXPECT_NEAR(twist, 0, 1e-4);

  input.PointerMove(0, {500, 300});  // a quarter turn counter-clockwise about (500, 500)
  input.PointerMove(1, {500, 700});
  Step();
  EXPECT_NEAR(twist, 90, 1e-3);
  // Scale and twist are measured from the previous frame, not from the start of the gesture. The
  // fingers were 400 apart before the turn and still are, hence 1; against the first distance of
  // 200 it would be 2.
  EXPECT_NEAR(pinch, 1, 1e-4);

  input.PointerMove(0, {520, 300});  // both fingers 20 px right
  input.PointerMove(1, {520, 700});
  Step();
  // The drag is the mean of the fingers' moves, not their sum, which would be 40.
  EXPECT_NEAR(delta.x, 20, 1e-4);

  input.PointerUp(0);
  Step();
  EXPECT_EQ(log.back(), "up0");
}

TEST_F(InputTest, ScriptLinesApplyAtTheirFrameAndBadLinesAreRefused) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(script.Parse(R"({"frame": 2, "touch": "down", "id": 0, "x": 0.5, "y": 0.25}
{"frame": 3, "touch": "up", "id": 0}
{"frame": 1, "key": "A", "state": "down"}
{"frame": 4, "clock": "2026-12-26T19:30:00"}
{"frame": 5, "quit": true})",
                           "in.jsonl", error))
      << error;
  // The size function stands in for a real screen: x 0.5 of 1000 and y 0.25 of 2000 both give 500.
  // The key line comes third in the script but acts first, because the frame number decides and
  // not the position in the text.
  script.Attach(world, [] { return Vector2Int{1000, 2000}; });
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  EXPECT_EQ(Input::touchCount(), 0);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(500, 500));
  Step(2);
  EXPECT_TRUE(Clock::IsFixed());
  // The script gives local time, so the offset is added back to UTC before the time of day is
  // taken: 19:30 is second 70200 of the day.
  int64_t localSeconds = (Clock::UtcNowMicros() / 1000000) + Clock::LocalOffsetMinutes() * 60;
  EXPECT_EQ(localSeconds % 86400, 19 * 3600 + 30 * 60);
  Clock::UseSystem();
  EXPECT_FALSE(world.quitRequested());
  Step();
  EXPECT_TRUE(world.quitRequested());

  struct Case {
    const char* text;
    const char* error;
  };
  const Case bad[] = {
      {"{\"frame\": 1, \"touch\": \"tap\", \"id\": 0}", "in.jsonl:1: \"touch\" is down, move or up"},
      {"\n{\"frame\": 0, \"quit\": true}", "in.jsonl:2: \"frame\" must be a whole number from 1"},
      {"{\"frame\": 1, \"jump\": true}", "in.jsonl:1: no known action on the line"},
      {"{\"frame\": 1, \"key\": \"Hyper\", \"state\": \"down\"}", "in.jsonl:1: unknown key"},
      {"not json", "in.jsonl:1: not a JSON object"},
      {"{\"frame\": 1, \"quit\": true, \"pause\": true}", "in.jsonl:1: two actions on one line: pause and quit"},
  };
  for (const auto& c : bad) {
    InputScript s;
    EXPECT_FALSE(s.Parse(c.text, "in.jsonl", error));
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(InputTest, ScriptedTouchesLandOnTheScreenTheFrameIsDrawnTo) {
  // A window of any size: the viewport units of the script follow it.
  Screen::width = 540;
  Screen::height = 960;
  InputScript script;
  std::string error;
  ASSERT_TRUE(script.Parse(R"({"frame": 1, "touch": "down", "id": 0, "x": 0.5, "y": 0.25})", "in.jsonl", error)) << error;
  // Without a size function the script takes the size from Screen: 0.5 of 540 is 270 and 0.25 of
  // 960 is 240. Screen's size is static, so the test resets it at the end.
  script.Attach(world);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(270, 240));
  Screen::Reset();
}

TEST(StrokeRecognizer, AcceptsTheResampledPatternAndRejectsNoise) {
  StrokeRecognizer recognizer;
  StrokePattern circle{"circle", {{}}};
  for (int i = 0; i <= 40; ++i) {
    float a = i / 40.0f * 2 * Mathf::PI;
    circle.lines[0].push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  StrokePattern zigzag{"zigzag", {{{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, 1}, {1, 0}}}};
  recognizer.patterns = {circle, zigzag};

  // The circle drawn bigger, elsewhere, with fewer points and the other way round.
  std::vector<std::vector<Vector2>> drawn{{}};
  for (int i = 12; i >= 0; --i) {
    float a = i / 12.0f * 2 * Mathf::PI;
    drawn[0].push_back({300 + 120 * std::cos(a), 800 + 120 * std::sin(a)});
  }
  StrokeMatch match = recognizer.Recognize(drawn);
  ASSERT_TRUE(match);
  EXPECT_EQ(match.pattern->id, "circle");
  EXPECT_GT(match.score, 0.9f);

  std::vector<std::vector<Vector2>> noise{{}};
  uint32_t s = 12345;
  for (int i = 0; i < 40; ++i) {
    // A fixed seed and wrapping unsigned arithmetic give the same scribble on each run. The shift
    // drops the low bits, which repeat quickly in such a generator, and the remainder gives
    // coordinates from 0 to 0.999.
    s = s * 1664525u + 1013904223u;
    float x = (s >> 8) % 1000 / 1000.0f;
    s = s * 1664525u + 1013904223u;
    float y = (s >> 8) % 1000 / 1000.0f;
    noise[0].push_back({x, y});
  }
  EXPECT_LT(StrokeRecognizer::Score(noise, circle), 0.6f);
  EXPECT_LT(StrokeRecognizer::Score(noise, zigzag), 0.6f);
  EXPECT_FALSE(recognizer.Recognize({{{1, 1}, {1, 1}}}));  // no length
}
