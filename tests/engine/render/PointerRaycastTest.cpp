// UI graphics and 2D colliders take pointer events through the real event system, ranked by
// the draw order.

#include "engine/render/GraphicRaycaster.h"
#include "engine/render/Physics2DRaycaster.h"

#include "engine/input/Button.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace {
// Counts the clicks that reach its object, to show which one the event system chose.
class Clicks : public Behaviour, public IPointerClickHandler {
 public:
  int count = 0;
  void OnPointerClick(PointerEventData&) override { ++count; }
};

class PointerRaycastTest : public RenderFixture {
 protected:
  // With both raycasters added, hits on graphics and on colliders come back in one ranked list.
  void SetUp() override {
    InputSystem::Get();
    EventSystem::Get().AddRaycaster(std::make_unique<GraphicRaycaster>());
    EventSystem::Get().AddRaycaster(std::make_unique<Physics2DRaycaster>());
  }
  // The names of all objects under a point, front to back, so that a test can compare the whole
  // ranking at once.
  std::vector<std::string> HitsAt(Vector2 screen) {
    std::vector<std::string> names;
    for (const auto& hit : EventSystem::Get().RaycastAll(screen)) names.push_back(hit.gameObject->name);
    return names;
  }
  // Press and release fall in separate steps, so the event system handles the press before it sees
  // the release; the two together make a click.
  void Tap(Vector2 screen) {
    InputSystem::Get().PointerDown(0, screen);
    Step();
    InputSystem::Get().PointerUp(0);
    Step();
  }
};

// All rects are centred on (540, 960), the middle of the screen. Panel has no graphic of its own:
// its child Face is hit, and the click climbs to the Button on Panel. Back comes earlier among the
// canvas's children and so lies behind.
TEST_F(PointerRaycastTest, TheFrontGraphicTakesTheClickUnlessAGroupLetsItThroughOrSwitchesItOff) {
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
  EXPECT_EQ(backClicks->count, 0);

  group->interactable = false;  // still hit, but the button does nothing
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(backClicks->count, 0);

  group->blocksRaycasts = false;  // the press goes through to what lies behind
  Tap({540, 960});
  EXPECT_EQ(backClicks->count, 1);

  // With the group letting rays through, Face drops out of the list altogether. On an overlay
  // canvas the world position of a hit equals its screen pixel.
  const auto hits = EventSystem::Get().RaycastAll({540, 960});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject.get(), back->gameObject());
  EXPECT_TRUE(Near(hits[0].worldPosition, {540, 960, 0}));
}
using Names = std::vector<std::string>;

TEST_F(PointerRaycastTest, CollidersRankAgainstGraphicsAsTheirSpritesAreDrawn) {
  Camera* camera = MakeCamera();
  Canvas* ui = MakeCanvas("UI", camera, 1);  // in front of Default-layer sprites at order 0
  Ui("Panel", ui->transform(), {}, {200, 200})->gameObject()->AddComponent<Image>();
  GameObject* coin = GameObject::Create("Coin");
  auto* coinSprite = coin->AddComponent<SpriteRenderer>();
  // At 100 pixels per unit the coin is one unit wide, which is 100 pixels on the screen.
  coinSprite->sprite = Sprite::Create(Texture2D::Create(100, 100, {255, 255, 255, 255}));
  coin->AddComponent<BoxCollider2D>();
  GameObject* zone = GameObject::Create("Zone");  // a collider that draws nothing
  zone->transform()->SetPosition({0.2f, 0, 0});
  zone->AddComponent<BoxCollider2D>();

  EXPECT_EQ(HitsAt({540, 960}), (Names{"Panel", "Zone", "Coin"})) << "the zone ranks as a Default sprite made last";
  // The sorting layer outranks the order within a layer, so the coin passes the canvas of order 1.
  coinSprite->sortingLayerName = "TopGame";
  EXPECT_EQ(HitsAt({540, 960}), (Names{"Coin", "Panel", "Zone"}));
  // Below order 0 the canvas falls behind the zone as well; the coin keeps its place through its
  // layer.
  ui->sortingOrder = -1;
  EXPECT_EQ(HitsAt({540, 960}), (Names{"Coin", "Zone", "Panel"}));

  Canvas* hud = MakeCanvas("Hud", nullptr, -50);  // overlays come first whatever their order
  Ui("Cover", hud->transform(), {}, {50, 50})->gameObject()->AddComponent<Image>();
  EXPECT_EQ(HitsAt({540, 960}), (Names{"Cover", "Coin", "Zone", "Panel"}));
  // 60 pixels are 0.6 units: beyond the coin's edge at 0.5 and Cover's at 25 pixels, but still on
  // the zone, which sits 0.2 units to the right, and on the 200-pixel panel.
  EXPECT_EQ(HitsAt({540 + 60, 960}), (Names{"Zone", "Panel"})) << "past the coin";
}
}  // namespace
