/*
 * Checks effects that read a trigger's progress field every frame and map it to alpha, scale,
 * sprite, rotation, position or vibration. The tests write that field directly and then step, so a
 * value takes effect on the next frame. Some effects mirror the progress at once, while others
 * approach it at their own rate, and for those the expected values depend on frame counts. The
 * vibration test runs on a separate profile fixture, because the effect obeys a user setting and
 * its output is read from a recording haptics object.
 */
#include "components/effects/ProgressEffects.h"

#include "engine/core/Debug.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Sprite.h"
#include "tests/storage/StorageFixture.h"
#include "tests/support/LevelFixture.h"

namespace {
class ProgressEffectsTest : public LevelFixture {
 protected:
  BaseTrigger* Watched() { return Object("watched")->AddComponent<BaseTrigger>(); }
  GameObject* Rect(const char* name) { return GameObject::CreateWith<RectTransform>(name, level->transform()); }
  static std::vector<std::shared_ptr<Sprite>> Sprites(int count) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < count; ++i) sprites.push_back(Sprite::Create(Texture2D::Create(2, 2, Color32{0, 0, 0, 255})));
    return sprites;
  }
};
}  // namespace

TEST_F(ProgressEffectsTest, FollowTheWatchedProgressUpAndBackDown) {
  BaseTrigger* hold = Watched();
  auto* fade = Object("fade")->AddComponent<SpriteRenderer>()->gameObject()->AddComponent<ChangeAlphaOnProgress>();
  fade->target = hold;
  GameObject* bar = Rect("bar");
  // Any scale other than 1 would do; it makes the reset on enable visible.
  bar->transform()->SetLocalScale({3, 3, 3});
  // As a level is built: fields first, then the enable.
  GameObject* grower = Object("grow");
  grower->SetActive(false);
  auto* grow = grower->AddComponent<ChangeScaleOnProgress>();
  grow->transformToScale = bar->GetComponent<RectTransform>(), grow->target = hold, grow->scaleByX = true;
  GameObject* pictures = Rect("pictures");
  pictures->SetActive(false);
  pictures->AddComponent<Image>();
  auto* steps = pictures->AddComponent<ChangeSpritesOnProgress>();
  steps->target = hold, steps->sprites = Sprites(3);
  grower->SetActive(true);
  pictures->SetActive(true);
  EXPECT_EQ(bar->transform()->localScale(), (Vector3{1, 1, 1}));  // reset when enabled
  GameObject* needle = Object("needle");
  // From 350 to 10 the short way is 20 degrees through 0, so half progress gives 0. Plain
  // interpolation of the numbers would give 180.
  needle->transform()->SetLocalEulerAngles({0, 0, 350});
  auto* turn = needle->AddComponent<RotateOnProgress>();
  turn->target = hold, turn->targetAngle = 10;
  Step();
  struct Case {
    float p, alpha, scaleX;
    int sprite;
    float angle;  // the short way round through 0
  };
  // The last row returns to 0.5 after 1 to prove that the effects follow the progress down as well
  // as up.
  for (const Case c : {Case{0, 0, 0, 0, 350}, {0.5f, 0.5f, 0.5f, 1, 0}, {1, 1, 1, 2, 10}, {0.5f, 0.5f, 0.5f, 1, 0}}) {
    hold->progress = c.p;
    Step();
    SCOPED_TRACE(c.p);
    EXPECT_FLOAT_EQ(fade->GetComponent<SpriteRenderer>()->color.a, c.alpha);
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, c.scaleX);
    // Only scaleByX is set, so y has to stay at the 1 it was reset to.
    EXPECT_FLOAT_EQ(bar->transform()->localScale().y, 1);
    EXPECT_EQ(steps->currentIdx, c.sprite);
    EXPECT_EQ(pictures->GetComponent<Image>()->sprite, steps->sprites[size_t(c.sprite)]);
    EXPECT_NEAR(Mathf::DeltaAngle(needle->transform()->localEulerAngles().z, c.angle), 0, 1e-3);
  }
}

TEST_F(ProgressEffectsTest, SpriteStepsShowTheLastSpriteOnlyAtTheEnd) {
  BaseTrigger* hold = Watched();
  GameObject* o = Rect("pictures");
  o->AddComponent<Image>();
  auto* steps = o->AddComponent<ChangeSpritesOnProgress>();
  steps->target = hold, steps->sprites = Sprites(5);
  Step();
  LogCapture log;
  // The index is the progress times the last index, rounded down. With five sprites 0.74 gives
  // 2.96 and so 2, 0.75 gives exactly 3, and 0.999 gives 3.996 and so still 3. Only a full 1
  // reaches 4.
  for (auto [p, index] : {std::pair{0.74f, 2}, {0.75f, 3}, {0.999f, 3}, {1.0f, 4}}) {
    hold->progress = p;
    Step();
    EXPECT_EQ(steps->currentIdx, index) << p;
  }
  // One line is logged per change of index, so the step from 0.75 to 0.999, which stays at 3, adds
  // none.
  EXPECT_EQ(log.Lines(LogLevel::Info), (std::vector<std::string>{"2", "3", "4"}));
  // Inverted, a progress of 0 counts as 1 and selects the last sprite; without the flag it would
  // select the first.
  steps->invert = true;
  hold->progress = 0;
  Step();
  EXPECT_EQ(steps->currentIdx, 4);
}

TEST_F(ProgressEffectsTest, DisableOnZeroSwitchesTheObjectOffForGood) {
  BaseTrigger* hold = Watched();
  // Starts at full so that the lamp is not switched off before the test lowers the progress.
  hold->progress = 1;
  GameObject* lamp = Object("lamp");
  lamp->AddComponent<SpriteRenderer>();
  auto* fade = lamp->AddComponent<ChangeAlphaOnProgress>();
  fade->target = hold, fade->disableObjectOnZero = true;
  GameObject* bar = Rect("bar");
  auto* shrink = bar->AddComponent<ChangeScaleOnProgress>();
  shrink->transformToScale = bar->GetComponent<RectTransform>(), shrink->target = hold, shrink->scaleByY = true;
  shrink->disableObjectOnZero = true, shrink->invert = true;  // y = 1 - p: zero at once
  Step(2);
  EXPECT_TRUE(lamp->activeSelf());
  EXPECT_FALSE(bar->activeSelf());
  hold->progress = 0;
  Step();
  EXPECT_FALSE(lamp->activeSelf());
  // Raising the progress again must not bring the lamp back.
  hold->progress = 1;
  Step();
  EXPECT_FALSE(lamp->activeSelf());
}

TEST_F(ProgressEffectsTest, ScaleObjectEasesAndALongFrameLandsOnTheGoal) {
  BaseTrigger* hold = Watched();
  GameObject* o = Object("balloon");
  auto* scale = o->AddComponent<ScaleObject>();
  scale->targetTrigger = hold, scale->target = o->transform(), scale->startScale = {1, 1, 1}, scale->endScale = {3, 3, 3};
  Step();
  hold->progress = 1;
  world.Frame(0.01f);
  EXPECT_NEAR(scale->progress, 0.1f, 1e-5);  // a tenth of the way per hundredth of a second
  world.Frame(0.01f);
  // Each frame covers a tenth of what is left: 0.1 + 0.9 * 0.1 = 0.19. The scale is then 1 + 2 *
  // 0.19 = 1.38.
  EXPECT_NEAR(scale->progress, 0.19f, 1e-5);
  EXPECT_NEAR(o->transform()->localScale().x, 1.38f, 1e-4);
  // Raises the cap on frame time so that the half-second frames below reach the effect in full.
  Time::maximumDeltaTime = 1;
  for (int i = 0; i < 3; ++i) {
    // Unclamped, the first of these frames would give 0.19 + 0.81 * 5 = 4.24 and the next about
    // -12.
    world.Frame(0.5f);  // dt x speed = 5: without the clamp the progress would swing past 1 and grow
    EXPECT_FLOAT_EQ(scale->progress, 1);
    EXPECT_FLOAT_EQ(o->transform()->localScale().x, 3);
  }
  EXPECT_FALSE(scale->Complete);
}

TEST_F(ProgressEffectsTest, ScaleOnProgressFollowsAtItsRateAndCompletesAtOne) {
  BaseTrigger* hold = Watched();
  GameObject* o = Rect("bar");
  // This size is the starting point of the resize: halfway to 300 is 200.
  o->GetComponent<RectTransform>()->SetSizeDelta({100, 20});
  auto* sized = o->AddComponent<ScaleOnProgress>();
  sized->targetTrigger = hold, sized->useRectTransform = true, sized->rectSize = {300, 20};
  GameObject* p = Rect("plain");
  auto* scaled = p->AddComponent<ScaleOnProgress>();
  scaled->targetTrigger = hold, scaled->startScale = {1, 1, 1}, scaled->endScale = {2, 2, 2};
  Step();
  hold->progress = 1;
  // The effect moves by one unit of progress per second, so 30 frames bring it to 0.5 even though
  // the watched progress jumped straight to 1.
  Step(30);
  EXPECT_NEAR(sized->progress, 0.5f, 1e-4);
  EXPECT_NEAR(o->GetComponent<RectTransform>()->sizeDelta().x, 200, 0.01);
  EXPECT_NEAR(p->transform()->localScale().x, 1.5f, 1e-4);
  hold->progress = 0.25f;
  Step(6);
  EXPECT_NEAR(sized->progress, 0.4f, 1e-4);  // goes down too, at the same rate
  hold->progress = 1;
  // From 0.4 these frames reach 0.4 + 35 / 60, about 0.983, which is one step short of completion.
  Step(35);
  EXPECT_FALSE(sized->Complete);
  Step(2);  // one second from 0.4 to 1, give or take the rounding of the steps
  EXPECT_TRUE(sized->Complete);
  EXPECT_TRUE(scaled->Complete);
  EXPECT_NEAR(o->GetComponent<RectTransform>()->sizeDelta().x, 300, 1e-3);
  // Once complete, the effect ignores the watched progress, so the scale stays at its end value.
  hold->progress = 0;
  Step(10);
  EXPECT_NEAR(p->transform()->localScale().x, 2, 1e-5);  // done for good
}

TEST_F(ProgressEffectsTest, SyncPositionOnProgressWaitsTwoFramesThenSlides) {
  BaseTrigger* hold = Watched();
  GameObject* goal = Object("goal", {10, 0, 0});
  GameObject* reference = Object("reference", {12, 1, 0});
  GameObject* o = Object("slider", {0, 4, 0});
  auto* sync = o->AddComponent<SyncPositionOnProgress>();
  sync->targetProgress = hold, sync->target = goal->transform(), sync->moveObject = reference->transform();
  hold->progress = 0.5f;
  // The progress is already 0.5, so a slider that did not wait would have moved by now.
  Step(2);
  EXPECT_FALSE(sync->_activated);
  EXPECT_EQ(o->transform()->position(), (Vector3{0, 4, 0}));
  Step();
  EXPECT_TRUE(sync->_activated);
  // Full progress ends at (8, -1), which is the goal plus its offset from the reference: 10 + (10
  // - 12) and 0 + (0 - 1). Half progress is the midpoint between that and the start (0, 4). A
  // progress of 2 is held at the end point, and 0 leads back to the start.
  for (auto [p, x, y] : {std::tuple{0.5f, 4.0f, 1.5f}, {1.0f, 8.0f, -1.0f}, {2.0f, 8.0f, -1.0f}, {0.0f, 0.0f, 4.0f}}) {
    hold->progress = p;
    Step();
    EXPECT_NEAR(o->transform()->position().x, x, 1e-4) << p;
    EXPECT_NEAR(o->transform()->position().y, y, 1e-4) << p;
  }
}

namespace {
class VibrateOnProgressTest : public storage_test::ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    recorders = dynamic_cast<RecordingHaptics*>(&Platform::Haptics());
    // A fatal failure here makes the test framework skip the test body, so the body can use the
    // pointer unchecked.
    ASSERT_NE(recorders, nullptr);
    LoadProfile();
  }
  RecordingHaptics* recorders = nullptr;
};
}  // namespace

TEST_F(VibrateOnProgressTest, GrowsWithTheProgressAtMostTenTimesASecond) {
  auto* hold = GameObject::Create("hold")->AddComponent<BaseTrigger>();
  auto* buzz = GameObject::Create("buzz")->AddComponent<VibrateOnProgress>();
  buzz->target = hold;
  Step();
  // Sixty frames are one second, so the limit of ten pulses a second can be checked as a plain
  // count.
  for (int frame = 1; frame <= 60; ++frame) {
    hold->progress = frame / 60.0f;
    Step();
  }
  using P = RecordingHaptics::Pulse;
  std::vector<int> lengths;
  // Pulses are recorded in pairs, a vibration followed by an impact. The bound i + 1 keeps an
  // unpaired last entry from being read past the end.
  for (size_t i = 0; i + 1 < recorders->pulses.size(); i += 2) {
    const P& v = recorders->pulses[i];
    const P& impact = recorders->pulses[i + 1];
    ASSERT_EQ(v.kind, P::Vibration);
    ASSERT_EQ(impact.kind, P::Impact);
    lengths.push_back(v.durationMs);
    // Inverts duration = 20 + 280 * progress, so 160 ms stands for 0.5. Durations are whole
    // milliseconds, so the progress recovered this way is slightly off, and values within 0.01 of
    // the border are not judged.
    const float p = (v.durationMs - 20) / 280.0f;
    if (std::fabs(p - 0.85f) > 0.01f) {  // never medium while both borders are 0.85
      EXPECT_EQ(impact.style, p > 0.85f ? ImpactStyle::Heavy : ImpactStyle::Light) << v.durationMs;
    }
  }
  ASSERT_GE(lengths.size(), 5u);
  EXPECT_LE(lengths.size(), 10u);
  // Under 30 ms means a progress below about 0.036, so the first pulse comes almost at once. Over
  // 260 ms means above about 0.857, past the border for heavy impacts.
  EXPECT_LT(lengths.front(), 30);
  EXPECT_GT(lengths.back(), 260);
  EXPECT_TRUE(std::is_sorted(lengths.begin(), lengths.end()));
  EXPECT_EQ(recorders->pulses.back().style, ImpactStyle::Heavy);

  UserDBManager::user->Current().isVibration = false;
  recorders->pulses.clear();
  for (float p : {0.5f, 0.0f, 1.0f}) {
    hold->progress = p;
    // Ten frames last longer than the tenth of a second between pulses, so the rate limit cannot
    // be what keeps the recording empty.
    Step(10);
  }
  EXPECT_TRUE(recorders->pulses.empty());
}
