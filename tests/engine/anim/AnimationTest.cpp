// Curves, clips on a hierarchy, the trigger-driven animator and the simple clip player.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/data/SettingsAsset.h"
#include "tests/support/WorldFixture.h"

namespace {
// Keys are written as time, value, in tangent, out tangent. The curves are named before the table
// because its rows hold references to them.
TEST(AnimationCurveTest, HermiteKeysEvaluateAtAnyTime) {
  const float inf = std::numeric_limits<float>::infinity();
  AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
  AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
  AnimationCurve slopes({{0, 0, 0, 4}, {1, 1, -2, 0}});
  // The infinite out tangent turns the segment into a step: 0.99 still gives 3, and 7 appears only
  // when t reaches the second key at 1.
  AnimationCurve stepped({{0, 3, 0, inf}, {1, 7, 0, 0}});
  AnimationCurve looped = AnimationCurve::Linear(0, 0, 1, 1);
  // The two ends wrap independently. Past the end, Loop takes 2.25 to 0.25; before the start,
  // PingPong mirrors -0.25 to 0.25, where Loop would have given 0.75.
  looped.postWrapMode = CurveWrap::Loop;
  looped.preWrapMode = CurveWrap::PingPong;
  struct Case {
    const char* what;
    const AnimationCurve& curve;
    float t, expected;
  } cases[] = {
      {"linear middle", linear, 1.0f, 5.0f},
      {"linear before the first key clamps", linear, -1.0f, 0.0f},
      {"linear after the last key clamps", linear, 3.0f, 10.0f},
      {"flat tangents give smooth-step", smooth, 0.25f, 0.15625f},
      {"flat tangents middle", smooth, 0.5f, 0.5f},
      // h00*0 + h10*4 + h01*1 + h11*(-2) at s = 0.5: 0.125*4 + 0.5 + (-0.125)(-2)
      {"tangents in value per second", slopes, 0.5f, 1.25f},
      {"an infinite tangent holds the value", stepped, 0.99f, 3.0f},
      {"the last key is reached", stepped, 1.0f, 7.0f},
      {"loop after the end", looped, 2.25f, 0.25f},
      {"ping-pong before the start", looped, -0.25f, 0.25f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.what;
  // The degenerate curves: with no keys the result is 0, and a single key gives its value at any
  // time, here 9 at t = 0 although the key sits at 2.
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
  EXPECT_EQ(AnimationCurve({{2, 9, 0, 0}}).Evaluate(0), 9.0f);
}

// A parent with one child, so that clip paths can be checked both for the sampled object itself
// and for a child found by name.
class AnimationTest : public WorldFixture {
 protected:
  void SetUp() override {
    door = GameObject::Create("door");
    panel = GameObject::Create("Panel", door->transform());
    // The handler captures this fixture, and gtest builds a new one for each test, so it is
    // registered again here to make the values land in the current test's vector.
    AnimatedProperties::RegisterFrame("Test.frame", [this](GameObject* o, const std::string& v) { frames.push_back(o->name + "=" + v); });
  }
  // A one-second clip with linear curves, so expected values can be read off the time: at t the
  // panel's x is 100t and the door's z angle 90t. An empty path means the object the clip is
  // sampled on.
  static std::shared_ptr<AnimationClip> Slide(const char* name, WrapMode mode) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->wrapMode = mode;
    clip->curves.push_back({"Panel", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 100)});
    clip->curves.push_back({"", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 1, 90)});
    clip->frames.push_back({"Panel", "Test.frame", {{0, "closed"}, {0.5f, "half"}, {1, "open"}}});
    return clip;
  }
  float panelX() const { return panel->transform()->localPosition().x; }
  GameObject* door = nullptr;
  GameObject* panel = nullptr;
  std::vector<std::string> frames;
};

TEST_F(AnimationTest, ClipsDriveTransformsAndFrameTracksDownThePaths) {
  auto clip = Slide("open", WrapMode::Once);
  EXPECT_FLOAT_EQ(clip->length(), 1.0f);
  // At 0.75 the frame track is between keys and takes the last one passed, "half" at 0.5. The
  // handler is called once, with no replay of "closed".
  clip->SampleAnimation(door, 0.75f);
  EXPECT_NEAR(panelX(), 75.0f, 1e-3f);
  EXPECT_NEAR(door->transform()->localEulerAngles().z, 67.5f, 1e-3f);
  EXPECT_EQ(frames, (std::vector<std::string>{"Panel=half"}));
  clip->wrapMode = WrapMode::PingPong;
  // Ping-pong folds 1.25 back to 2 - 1.25 = 0.75, so x is 75 again; a looping clip would give 25.
  clip->SampleAnimation(door, 1.25f);
  EXPECT_NEAR(panelX(), 75.0f, 1e-3f);
}

TEST_F(AnimationTest, AnimatorChangesStateOnItsTriggerAndAtExitTime) {
  auto controller = std::make_shared<AnimatorController>();
  auto shut = std::make_shared<AnimationClip>();
  shut->curves.push_back({"Panel", "localPosition.x", AnimationCurve::Constant(0, 1, 0)});
  // A state is a name, a clip and a speed. "Done" has no clip, so the panel stays where "Open"
  // left it.
  controller->states = {{"Idle", shut, 1}, {"Open", Slide("open", WrapMode::Once), 2}, {"Done", nullptr, 1}};
  // The first transition waits for its trigger; the second names none and is taken when the
  // state's clip has run out.
  controller->transitions = {{"Idle", "Open", "Activate", false}, {"Open", "Done", "", true}};
  auto* animator = door->AddComponent<Animator>();
  // Disabled while the controller is assigned, so that enabling finds it in place and enters the
  // first state at once: "Idle" is expected before any step.
  animator->SetEnabled(false);
  animator->runtimeAnimatorController = controller;
  animator->SetEnabled(true);
  EXPECT_EQ(animator->currentState(), "Idle");
  Step(10);
  EXPECT_EQ(animator->currentState(), "Idle");
  animator->SetTrigger("Activate");
  Step(1);
  EXPECT_EQ(animator->currentState(), "Open");
  // 15 frames at 1/60 s and speed 2 make 0.5 s of clip time, hence x = 50. The step that changed
  // the state therefore does not advance the new clip.
  Step(15);  // a quarter second at speed 2
  EXPECT_NEAR(panelX(), 50.0f, 1e-2f);
  Step(15);
  EXPECT_EQ(animator->currentState(), "Done");
  EXPECT_NEAR(panelX(), 100.0f, 1e-2f);
  animator->SetTrigger("Activate");  // no transition takes it from here: it waits
  animator->Play("Idle");
  Step(1);
  EXPECT_EQ(animator->currentState(), "Open");
}

TEST_F(AnimationTest, TheClipPlayerPlaysByNameAndStopsAtTheEndOfAOnceClip) {
  auto* player = door->AddComponent<Animation>();
  player->clips = {Slide("open", WrapMode::Once), Slide("wobble", WrapMode::Loop)};
  EXPECT_FALSE(player->isPlaying());
  EXPECT_FALSE(player->Play("missing"));
  ASSERT_TRUE(player->Play("open"));
  Step(30);
  EXPECT_TRUE(player->IsPlaying("open"));
  EXPECT_NEAR(panelX(), 50.0f, 1e-2f);
  // 61 frames in all, one more than the clip's second, so the end has surely been passed; the last
  // value is still applied exactly.
  Step(31);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_FLOAT_EQ(panelX(), 100.0f);
  player->Play("wobble");
  // 90 frames are 1.5 s, which the loop brings back to 0.5 and x = 50. Stop then leaves the pose
  // as it is instead of rewinding it.
  Step(90);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_NEAR(panelX(), 50.0f, 1e-2f);
  player->Stop();
  Step(10);
  EXPECT_NEAR(panelX(), 50.0f, 1e-2f);
}

TEST_F(AnimationTest, ClipsLoadFromJson) {
  std::string error;
  auto clip = ParseSettings<AnimationClip>("Animations/Door.json", R"({
    "name": "open", "wrapMode": "Loop",
    "curves": [{"path": "Panel", "property": "localScale.y",
                "curve": {"keys": [{"time": 0, "value": 1}, {"time": 2, "value": 3, "inTangent": 1}]}}],
    "frames": [{"path": "", "property": "Test.frame", "keys": [{"time": 0, "value": "a"}]}]
  })", error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->wrapMode, WrapMode::Loop);
  // The length comes from the last curve key, at 2 s; the frame track has only a key at 0.
  EXPECT_FLOAT_EQ(clip->length(), 2.0f);
  clip->SampleAnimation(door, 2.0f);
  EXPECT_NEAR(panel->transform()->localScale().y, 1.0f, 1e-4f);  // looped back to the start
  // An unknown wrap mode fails the whole parse with a null result, and the message carries the
  // path given as the first argument.
  EXPECT_FALSE(ParseSettings<AnimationClip>("Animations/Bad.json", R"({"wrapMode": "Sideways"})", error));
  EXPECT_NE(error.find("Animations/Bad.json"), std::string::npos);
}
}  // namespace
