/*
 * Checks the way from a finger's stroke to a finished gesture game. A drawing area records the
 * stroke and asks the shared recogniser, whose answer goes to a trigger that accepts or refuses
 * it. The first accepted answer stops the drawing areas, and the controller completes after a
 * delay. Hints take the opposite way and lay a pattern's points over a trigger as dots. Triggers
 * must be added before the first Step(), when the controller hands its recogniser and score limit
 * to the drawing areas.
 */
#include "minigames/GestureDraw/GestureGame.h"

#include <cmath>

#include "components/input/GestureDraw.h"
#include "engine/core/Debug.h"
#include "engine/render/RectTransform.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
std::vector<Vector2> CirclePoints(Vector2 centre, float radius, int n = 32) {
  std::vector<Vector2> out;
  // The end is included, so there are n + 1 points and the last one closes the loop on the first:
  // n = 8 gives nine points 45 degrees apart.
  for (int i = 0; i <= n; ++i) {
    const float a = 2 * Mathf::PI * i / n;
    out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return out;
}

class GestureGameTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    recognizer = Object("Patterns")->AddComponent<GestureRecognizer>();
    // Centre 0.5 and radius 0.5 make the circle fill the square from 0 to 1, the range the hint
    // test scales to a trigger's rectangle.
    const GesturePattern circle{"circle", {CirclePoints({0.5f, 0.5f}, 0.5f, 8)}};
    recognizer->patterns = {circle, {"zigzag", {{{0, 1}, {1, 0.75f}, {0, 0.5f}, {1, 0.25f}, {0, 0}}}}};
    game = Object("Game")->AddComponent<GestureGameController>();
    game->recognizer = recognizer;
    game->scoreToAccept = 0.7f;
    game->completeDelay = 0.5f;
  }
  /// A trigger with a 400 x 200 rectangle and a drawing area among its children.
  GestureTrigger* AddTrigger(const char* name, std::string id) {
    // The object is created with a RectTransform from the start, which the cast on the next line
    // relies on.
    GameObject* o = GameObject::CreateWith<RectTransform>(name, level->transform());
    static_cast<RectTransform*>(o->transform())->SetSizeDelta({400, 200});
    GestureDrawDetector* detector = GameObject::Create("Pad", o->transform())->AddComponent<GestureDrawDetector>();
    auto* trigger = o->AddComponent<GestureTrigger>();
    trigger->idGesture = std::move(id);
    // The two lists grow together, so the same index gives a trigger and its own drawing area.
    game->drawDetectors.push_back(detector);
    game->gestureTriggers.push_back(trigger);
    return trigger;
  }
  static GestureResult Match(std::string id) { return {std::move(id), 0.9f, false}; }
  GestureRecognizer* recognizer = nullptr;
  GestureGameController* game = nullptr;
};
}  // namespace

TEST_F(GestureGameTest, ATriggerTakesItsOwnPatternOrAnyWhenItNamesNone) {
  struct Case {
    std::string idGesture;
    GestureResult result;
    bool completes;
  };
  // A default result stands for a stroke that matched nothing. Even a trigger that names no
  // pattern refuses it.
  const Case cases[] = {
      {"", Match("zigzag"), true},   {"", GestureResult{}, false},          {"circle", Match("circle"), true},
      {"circle", Match("zigzag"), false}, {"circle", GestureResult{}, false},
  };
  for (const Case& c : cases) {
    GestureTrigger* trigger = Object("Shape")->AddComponent<GestureTrigger>();
    trigger->idGesture = c.idGesture;
    GameObject* shown = Object("Sun");
    shown->SetActive(false);
    GameObject* hidden = Object("Cloud");
    trigger->showObjects = {shown};
    trigger->hideObjects = {hidden};
    // A new capture for each case, so the single expected line belongs to this call. The answer is
    // logged whether it is accepted or refused.
    LogCapture log;
    trigger->OnRecognize(c.result);
    EXPECT_EQ(trigger->Complete, c.completes) << c.idGesture << " / " << c.result.ToString();
    EXPECT_EQ(shown->activeSelf(), c.completes);
    EXPECT_EQ(hidden->activeSelf(), !c.completes);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"On recognize " + c.result.ToString()}));
  }
}

TEST_F(GestureGameTest, TheFirstRecognitionStopsTheDrawingAndTheControllerCompletesOnceAfterTheDelay) {
  GestureTrigger* first = AddTrigger("Sky", "circle");
  GestureTrigger* second = AddTrigger("Ground", "");
  Step();
  int completions = 0;
  game->onComplete.Add([&] { ++completions; });
  EXPECT_EQ(game->drawDetectors[0]->recognizer.get(), recognizer);
  EXPECT_FLOAT_EQ(game->drawDetectors[1]->scoreToAccept, 0.7f);

  first->OnRecognize(Match("circle"));
  // Both areas stop, although just the first trigger was matched.
  EXPECT_FALSE(game->drawDetectors[0]->enabled());
  EXPECT_FALSE(game->drawDetectors[1]->enabled());
  Step(10);
  // Ten frames after the first. A delay of its own would end at frame 40, and the steps below run
  // to frame 51, so a second completion would be seen.
  second->OnRecognize(Match("zigzag"));  // within the delay
  EXPECT_TRUE(second->Complete);
  Step(18);
  EXPECT_EQ(completions, 0);
  Step(3);  // half a second after the first
  EXPECT_EQ(completions, 1);
  Step(20);
  EXPECT_EQ(completions, 1);
}

TEST_F(GestureGameTest, EachHintLaysANewSetOfDotsOfTheFirstPatternOverTheFirstTrigger) {
  GestureTrigger* trigger = AddTrigger("Sky", "circle");
  // Two lines with two points and one point: the dots of every line are expected, three for each
  // hint.
  recognizer->patterns[0].lines = {{{0, 0}, {1, 0.5f}}, {{0.5f, 1}}};
  GameObject* dot = Object("Dot");
  dot->SetActive(false);
  game->hintPrefab = dot;
  Step();
  // The drawing area is a child of the trigger too, so it is left out by name.
  auto dots = [&] {
    std::vector<Vector3> out;
    for (int i = 0; i < trigger->transform()->childCount(); ++i)
      if (Transform* child = trigger->transform()->GetChild(i); child->gameObject()->name != "Pad")
        out.push_back(child->localPosition());
    return out;
  };
  game->ShowHint();
  // Each point is moved by -0.5 and scaled by the 400 x 200 rectangle: (0, 0) gives (-200, -100),
  // (1, 0.5) gives (200, 0) and (0.5, 1) gives (0, 100).
  const std::vector<Vector3> once{{-200, -100, 0}, {200, 0, 0}, {0, 100, 0}};
  EXPECT_EQ(dots(), once);
  game->ShowHint();
  // Earlier dots are not removed, so the second hint brings the count from 3 to 6.
  EXPECT_EQ(dots().size(), 6u);

  // With no pattern left, a hint logs an error naming the controller's object and adds no dots.
  recognizer->patterns.clear();
  LogCapture log;
  game->ShowHint();
  EXPECT_EQ(log.Lines(LogLevel::Error), (std::vector<std::string>{"GesturePattern not found for Game"}));
  EXPECT_EQ(dots().size(), 6u);
}

// The drawing area records the finger's stroke and hands the recogniser's answer to the trigger.
TEST_F(GestureGameTest, ADrawnCircleIsRecognisedAScribbleIsNotAndAStoppedAreaTakesNoStrokes) {
  GestureTrigger* trigger = AddTrigger("Sky", "circle");
  GestureDrawDetector* pad = game->drawDetectors[0].get();
  Step();
  std::vector<std::string> results;
  // Empty answers are recorded as well, which shows that a failed stroke is still reported.
  pad->onRecognize.Add([&](const GestureResult& r) { results.push_back(r.empty ? "empty" : r.id); });
  auto draw = [&](const std::vector<Vector2>& points) {
    event.position = Screen({points.front().x, points.front().y, 0});  // where the events say the finger is
    Press(pad, 0, {points[0].x, points[0].y, 0});
    // One frame for each move, so the stroke arrives point by point as a real finger's would.
    for (Vector2 p : points) Move(0, {p.x, p.y, 0}), Step();
    event.position = Screen({points.back().x, points.back().y, 0});
    Release(pad, 0);
  };
  draw({{0, 0}, {0.05f, 0.02f}, {0, 0.04f}});  // a scratch: it matches nothing well enough
  EXPECT_FALSE(trigger->Complete);
  // Centre, size and number of points all differ from the stored circle, so the match must rest on
  // the shape. The stroke also shows that the failed scratch left the area enabled.
  draw(CirclePoints({1, 1}, 3));
  EXPECT_TRUE(trigger->Complete);
  EXPECT_EQ(results, (std::vector<std::string>{"empty", "circle"}));
  EXPECT_FALSE(pad->enabled());
  // The area was disabled by the accepted circle, so the same stroke must add no third answer.
  draw(CirclePoints({1, 1}, 3));
  EXPECT_EQ(results.size(), 2u);
}
