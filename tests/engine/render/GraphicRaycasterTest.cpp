// UI graphics take pointer events through the real event system.

#include "engine/render/GraphicRaycaster.h"

#include "engine/input/Button.h"
#include "engine/input/InputSystem.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace {
// Counts the clicks that reach its object, to show whether a press went past the panel in front.
class Clicks : public Behaviour, public IPointerClickHandler {
 public:
  int count = 0;
  void OnPointerClick(PointerEventData&) override { ++count; }
};

class GraphicRaycasterTest : public RenderFixture {
 protected:
  void SetUp() override {
    InputSystem::Get();
    // The event system takes ownership of the raycaster, and without one it would have no way to
    // find UI graphics under the pointer.
    EventSystem::Get().AddRaycaster(std::make_unique<GraphicRaycaster>());
  }
  // Press and release are each followed by a Step, so they are handled in separate frames and the
  // click has been delivered by the time Tap returns.
  void Tap(Vector2 screen) {
    InputSystem::Get().PointerDown(0, screen);
    Step();
    InputSystem::Get().PointerUp(0);
    Step();
  }
};

TEST_F(GraphicRaycasterTest, TheFrontGraphicTakesTheClickUnlessAGroupLetsItThroughOrSwitchesItOff) {
  Canvas* ui = MakeCanvas("UI");
  RectTransform* back = Ui("Back", ui->transform(), {}, {600, 600});
  back->gameObject()->AddComponent<Image>();
  auto* backClicks = back->gameObject()->AddComponent<Clicks>();
  RectTransform* panel = Ui("Panel", ui->transform(), {}, {200, 100});
  auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
  RectTransform* face = Ui("Face", panel, {}, {200, 100});
  face->gameObject()->AddComponent<Image>();
  auto* button = panel->gameObject()->AddComponent<Button>();  // the handler up the parent chain
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  // The click stops at the panel's button and does not also reach the image behind it.
  EXPECT_EQ(backClicks->count, 0);

  group->interactable = false;  // still hit, but the button does nothing
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(backClicks->count, 0);

  group->blocksRaycasts = false;  // the press goes through to what lies behind
  Tap({540, 960});
  EXPECT_EQ(backClicks->count, 1);

  // The group still lets rays through here, so Face is missing from the hits and Back is the only
  // one. On this canvas, world positions equal screen pixels.
  const auto hits = EventSystem::Get().RaycastAll({540, 960});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject.get(), back->gameObject());
  EXPECT_TRUE(Near(hits[0].worldPosition, {540, 960, 0}));
}
}  // namespace
