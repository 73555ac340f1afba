/*
 * Checks effects that recolour the camera background, a text label, a white quad or an image when
 * a watched trigger completes. Each test wires an effect to a fresh BaseTrigger, steps a frame so
 * the effect is running, then completes or resets the trigger by hand and compares colours after a
 * known number of 1/60 s frames. Expected colours are worked out with Color::Lerp from the elapsed
 * time, so step counts and speeds must be changed together. The camera background is shared state,
 * so a test that reads it sets its own starting colour first.
 */
#include "components/effects/ColorEffects.h"

#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/TextLabel.h"
#include "tests/support/LevelFixture.h"

namespace {
class ColorEffectsTest : public LevelFixture {
 protected:
  BaseTrigger* Watched() { return Object("watched")->AddComponent<BaseTrigger>(); }
  template <class T>
  T* Ui(const char* name) {
    return GameObject::CreateWith<RectTransform>(name, level->transform())->AddComponent<T>();
  }
  static constexpr Color kNight{0.1f, 0.1f, 0.3f, 1};
  static void ExpectColor(Color actual, Color expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
  }
};
}  // namespace

TEST_F(ColorEffectsTest, BackgroundFadesFromWhiteWhateverItWas) {
  // Black differs from both white and the target, so a fade that began at the current colour would
  // fail the first check.
  Camera::main()->backgroundColor = Color::black();
  BaseTrigger* night = Watched();
  auto* change = Object("sky")->AddComponent<BackgroundChange>();
  change->waitForTrigger = night, change->speed = 2, change->targetColor = kNight;
  Step();
  night->SetComplete();
  // No frame has run since SetComplete, yet one fade step of 2 * kDt is already visible: the first
  // step happens inside the completion call. That is why 15 more frames make 16 steps below, about
  // 0.53 of the way, and another 15 make 31 steps, about 1.03, which is held at the target.
  ExpectColor(Camera::main()->backgroundColor, Color::Lerp(Color::white(), kNight, 2 * kDt));
  Step(15);
  ExpectColor(Camera::main()->backgroundColor, Color::Lerp(Color::white(), kNight, 16 * 2 * kDt));
  Step(15);
  ExpectColor(Camera::main()->backgroundColor, kNight);
  EXPECT_FALSE(change->Complete);

  auto* instant = Object("instant")->AddComponent<BackgroundChange>();
  instant->waitForTrigger = night, instant->instantChange = true, instant->targetColor = Color::red();
  Step();
  // The trigger is still complete from the first half, so it is reset to give the new component a
  // fresh completion. The check follows without a frame in between because the instant change must
  // be done within the call.
  night->Reset();
  night->SetComplete();
  EXPECT_EQ(Camera::main()->backgroundColor, Color::red());
}

TEST_F(ColorEffectsTest, TheBackgroundStaysForTheSamePositionAndClearsForAnother) {
  for (bool moved : {false, true}) {
    controller->_levelIndex = 4;
    Camera::main()->backgroundColor = kNight;
    auto* change = Object("sky")->AddComponent<BackgroundChange>();
    Step();
    // The index is changed while the component is alive, so its destruction sees a different
    // position from the one it started at. With the index unchanged the night colour must survive.
    if (moved) controller->_levelIndex = 5;
    Object::Destroy(change->gameObject());
    Step();
    EXPECT_EQ(Camera::main()->backgroundColor, moved ? Color::white() : kNight) << moved;
  }
}

TEST_F(ColorEffectsTest, SmoothColorChangerFadesTheTextOnlyAndThenCompletes) {
  BaseTrigger* go = Watched();
  constexpr Color kAuthored{0.2f, 0.6f, 0.4f, 1};
  auto* label = Ui<TextLabel>("label");
  label->color = kAuthored;
  auto* picture = Ui<Image>("picture");
  picture->color = kAuthored;
  GameObject* o = Object("fade");
  // Kept inactive until the fields are set, so the component first wakes with its trigger, label
  // and final colour in place.
  o->SetActive(false);
  auto* fade = o->AddComponent<SmoothColorChanger>();
  fade->waitForTrigger = go, fade->image = picture, fade->text = label, fade->finalColor = Color::red();
  o->SetActive(true);
  Step();
  go->SetComplete();
  Step(30);
  // The largest channel difference is 0.8, so one frame of a one-second fade moves it by about
  // 0.013. The tolerance of 0.02 therefore forgives one frame of offset but not two.
  ExpectColor(label->color, Color::Lerp(kAuthored, Color::red(), 0.5f), 0.02f);
  EXPECT_FALSE(fade->Complete);
  Step(31);
  EXPECT_EQ(label->color, Color::red());
  EXPECT_TRUE(fade->Complete);
  EXPECT_EQ(picture->color, kAuthored);

  o->SetActive(false);  // unsubscribed while disabled
  label->color = kAuthored;
  go->Reset();
  go->SetComplete();
  // Longer than the 61 frames the whole fade needed, so a fade started by mistake would show.
  Step(70);
  EXPECT_EQ(label->color, kAuthored);
}

TEST_F(ColorEffectsTest, LightningFlashesInAndOutThenCompletesAFrameLater) {
  BaseTrigger* storm = Watched();
  auto* quad = Ui<Image>("white");
  quad->color = {1, 1, 1, 0};
  auto* flash = Object("flash")->AddComponent<LightningEffect>();
  flash->waitForTrigger = storm, flash->whiteQuad = quad, flash->durations = {{0.1f, 0.3f}, {0.05f, 0.2f}};
  auto* none = Object("none")->AddComponent<LightningEffect>();
  none->waitForTrigger = storm;
  Step();
  storm->SetComplete();
  EXPECT_FALSE(none->Complete);
  Step();
  EXPECT_TRUE(none->Complete);  // no flashes: one frame
  std::vector<float> alphas{0.0f, quad->color.a};  // clear before the storm, then the first frame
  // Starts at 1 because one frame has already run since the completion. The cap of 100 ends the
  // loop if the effect never completes.
  int frames = 1;
  for (; !flash->Complete && frames < 100; ++frames) {
    Step();
    alphas.push_back(quad->color.a);
  }
  // The pairs add up to 0.1 + 0.3 + 0.05 + 0.2 = 0.65 s, and completion comes one frame after
  // that. Three frames of slack cover the rounding of each phase to whole frames.
  EXPECT_NEAR(frames * kDt, 0.65f + kDt, 3 * kDt);
  EXPECT_EQ(alphas.back(), 0);
  // Eight samples are the clear start plus seven frames, about 0.117 s, which is just enough to
  // include the end of the first 0.1 s rise.
  const float peak = *std::max_element(alphas.begin(), alphas.begin() + 8);
  EXPECT_EQ(peak, 1);
  int rises = 0;
  // A rise counts only when it leaves a nearly clear quad, so a ramp such as 0, 0.2, 0.4 adds one
  // and not two.
  for (size_t i = 1; i < alphas.size(); ++i) rises += alphas[i] > alphas[i - 1] && alphas[i - 1] < 0.01f;
  EXPECT_EQ(rises, 2);  // two flashes
}

TEST_F(ColorEffectsTest, ImageTriggerHighlightsAndLetsTouchesThroughWhileComplete) {
  BaseTrigger* lit = Watched();
  constexpr Color kAuthored{0.9f, 0.5f, 0.1f, 0.8f};
  auto* own = Ui<Image>("button");
  auto* other = Ui<Image>("other");
  other->color = kAuthored;
  auto* highlight = own->gameObject()->AddComponent<ImageTrigger>();
  highlight->baseTrigger = lit, highlight->useColor = true, highlight->highlightColor = Color::yellow();
  // The highlight goes to the image named here, while touch blocking is switched on the
  // component's own image. Two separate objects keep the two effects apart.
  highlight->image = other, highlight->disableOnComplete = true;
  Step();
  lit->SetComplete();
  EXPECT_EQ(other->color, Color::yellow());
  EXPECT_FALSE(own->raycastTarget);
  lit->Reset();
  EXPECT_EQ(other->color, kAuthored);
  EXPECT_TRUE(own->raycastTarget);
}
