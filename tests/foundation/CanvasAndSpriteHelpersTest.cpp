/*
 * Runs the canvas and sprite components in a simulated scene and reads back anchors, world rects,
 * events and sprites. The canvas tests first set the static Screen values, then call Step so that
 * the helpers notice the change, and only then check. The sprite tests need no canvas: one counts
 * frames to check timing, the other checks what activation alone produces.
 */
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/CanvasHelper.h"
#include "foundation/SpriteHelpers.h"
#include "tests/engine/render/RenderFixture.h"

namespace {
// The helpers list and the change events are static, and one test subscribes lambdas that capture
// its local vector by reference. Nothing of them may outlive a test, so Forget runs on both sides
// of each.
class CanvasHelperTest : public RenderFixture {
 protected:
  CanvasHelperTest() { CanvasHelper::Forget(); }
  ~CanvasHelperTest() override { CanvasHelper::Forget(); }

  // A full-screen panel under a 1080 x 1920 canvas, with a "SafeArea" child when asked.
  CanvasHelper* Panel(const std::string& name, bool withSafeAreaChild) {
    // Panels of one test share a canvas, made on the first call, after the test has set up its
    // screen.
    if (!canvas_) canvas_ = MakeCanvas("Canvas");
    RectTransform* panel = Ui(name, canvas_->transform(), {0, 0}, {0, 0});
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    if (withSafeAreaChild) {
      RectTransform* safe = Ui("SafeArea", panel, {0, 0}, {0, 0});
      safe->SetAnchorMin({0, 0});
      safe->SetAnchorMax({1, 1});
    }
    // The helper is added last, so the child is already in place whenever it looks for one.
    return panel->gameObject()->AddComponent<CanvasHelper>();
  }
  static Rect WorldRect(const RectTransform* rt) {
    Vector3 c[4];
    // Corners 0 and 2 lie opposite each other, bottom left and top right, which is enough for an
    // unrotated rect.
    rt->GetWorldCorners(c);
    return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
  }
  Canvas* canvas_ = nullptr;
};

TEST_F(CanvasHelperTest, FitsTheSafeAreaChildOrItsOwnRectToASimulatedNotch) {
  // The insets run left, top, right, bottom: 2400 - 120 - 60 leaves a height of 2220, starting at
  // y = 60.
  Screen::safeAreaInsets = {0, 120, 0, 60};  // a notch at the top, a gesture bar at the bottom
  Screen::SetFrame({1080, 2400});
  EXPECT_TRUE(Near(Screen::safeArea(), Rect{0, 60, 1080, 2220}));
  CanvasHelper* withChild = Panel("WithChild", true);
  CanvasHelper* alone = Panel("Alone", false);
  Step();  // Start applies the safe area; the canvas is laid out at the render step
  ASSERT_TRUE(withChild->safeAreaTransform && alone->safeAreaTransform);
  EXPECT_EQ(withChild->safeAreaTransform->gameObject()->name, "SafeArea");
  // With no such child the helper moves its own rect instead.
  EXPECT_EQ(alone->safeAreaTransform.get(), alone->rectTransform.get());
  for (CanvasHelper* helper : {withChild, alone}) {
    SCOPED_TRACE(helper->gameObject()->name);
    // Anchors are fractions of the screen: 60 / 2400 = 0.025 below and (60 + 2220) / 2400 = 0.95
    // above.
    EXPECT_TRUE(Near(helper->safeAreaTransform->anchorMin(), {0, 60.0f / 2400}));
    EXPECT_TRUE(Near(helper->safeAreaTransform->anchorMax(), {1, 2280.0f / 2400}));
    // On the overlay canvas world units are screen pixels.
    EXPECT_TRUE(Near(WorldRect(helper->safeAreaTransform.get()), Rect{0, 60, 1080, 2220}, 0.01f))
        << testing::PrintToString(WorldRect(helper->safeAreaTransform.get()));
  }
  EXPECT_TRUE(Near(WorldRect(withChild->rectTransform.get()), Rect{0, 0, 1080, 2400}, 0.01f)) << "the panel itself";
  EXPECT_TRUE(Near(CanvasHelper::GetCanvasSize(), {1080, 2400}));
  EXPECT_TRUE(Near(CanvasHelper::GetSafeAreaSize(), {1080, 2220}));

  // The notch moves to the side when the phone turns; every helper follows.
  Screen::safeAreaInsets = {120, 0, 0, 0};
  Screen::SetFrame({1080, 2400});
  Step();
  for (CanvasHelper* helper : {withChild, alone})
    EXPECT_TRUE(Near(helper->safeAreaTransform->anchorMin(), {120.0f / 1080, 0})) << helper->gameObject()->name;
}

// Two helpers are alive, yet each change is expected once, so only one of them may report it.
TEST_F(CanvasHelperTest, RaisesEachScreenChangeOncePerChangeAndHandsPollingOnWhenTheFirstGoes) {
  CanvasHelper* first = Panel("First", false);
  Panel("Second", true);
  std::vector<std::string> events;
  CanvasHelper::onResolutionChange.Add([&] { events.push_back("resolution " + std::to_string(Screen::width)); });
  CanvasHelper::onOrientationChange.Add([&] {
    events.push_back(CanvasHelper::isLandscape ? "landscape" : "portrait");
  });
  // The size found at the start must not count as a change.
  Step(3);
  EXPECT_TRUE(events.empty()) << "nothing changed";

  Screen::SetFrame({720, 1280});
  Step(3);
  Object::Destroy(first->gameObject());  // the second helper polls from now on
  Step();
  Screen::SetFrame({1920, 1080});  // turned: a wide frame, letterboxed to 608 x 1080
  Step(3);
  // The turn reports landscape although 608 x 1080 is taller than wide, so orientation cannot be
  // judged from the letterboxed size. The resolution event comes before the orientation event.
  EXPECT_EQ(events, (std::vector<std::string>{"resolution 720", "resolution 608", "landscape"}));
  EXPECT_EQ(CanvasHelper::helpers.size(), 1u);
}

TEST_F(CanvasHelperTest, SpriteSwitcherShowsTheNextFrameFourTimesASecond) {
  GameObject* o = GameObject::Create("Flag");
  auto* renderer = o->AddComponent<SpriteRenderer>();
  auto* switcher = o->AddComponent<SpriteSwitcher>();
  for (int i = 0; i < 3; ++i) {
    auto frame = Sprite::Create(Texture2D::Create(4, 4));
    frame->name = std::to_string(i);
    switcher->SpriteFrames.push_back(frame);
  }
  std::string shown;
  // A switch falls every 15 frames, so 70 frames hold five: one at once and four more. The sixth
  // would need 1.25 s.
  for (int frame = 0; frame < 70; ++frame) {  // a little over a second of 1/60 s frames
    Step();
    const std::string now = renderer->sprite ? renderer->sprite->name : "-";
    // Names are single digits, so comparing last characters is enough to record changes only.
    if (shown.empty() || shown.back() != now.back()) shown += now;
  }
  EXPECT_EQ(shown, "12012") << "at once, then every 0.25 s";

  switcher->SpriteFrames.clear();
  // Twenty frames are a third of a second, long enough to include a switch.
  Step(20);
  EXPECT_EQ(renderer->sprite, nullptr) << "no frames: no sprite";
}

TEST_F(CanvasHelperTest, SpriteFromTextureShowsTheWholeTexture) {
  GameObject* o = GameObject::Create("Photo");
  // The object stays inactive until its texture is set, because the sprite is expected right on
  // activation, with no Step between.
  o->SetActive(false);
  auto* renderer = o->AddComponent<SpriteRenderer>();
  auto* helper = o->AddComponent<SpriteFromTexture>();
  helper->texture = Texture2D::Create(300, 200, {10, 20, 30, 255});
  o->SetActive(true);
  ASSERT_TRUE(renderer->sprite);
  EXPECT_EQ(renderer->sprite->texture, helper->texture) << "the same pixels, not a copy";
  EXPECT_TRUE(Near(renderer->sprite->rect, Rect{0, 0, 300, 200}));
  EXPECT_TRUE(Near(renderer->sprite->pivot, {0.5f, 0.5f}));
  // 300 x 200 pixels make 3 x 2 units, at 100 pixels to the unit.
  EXPECT_TRUE(Near(renderer->sprite->size(), {3, 2}));

  helper->texture = nullptr;
  helper->UpdateSprite();
  EXPECT_EQ(renderer->sprite, nullptr);
}
}  // namespace
