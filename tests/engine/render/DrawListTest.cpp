/*
 * Checks the order in which DrawList puts sprites and UI graphics, and the raycasts and group
 * alphas worked out from the same list. Each test builds a small scene with the Sprite and Graphic
 * helpers, then calls DrawList::Build on the world. Order gives the object names from back to
 * front, while HitsAt gives those under a screen point from front to back. A list is built afresh
 * for each query, so changes to the scene between two calls show up in the second.
 */
#include "engine/render/DrawList.h"

#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/RectMask2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "tests/engine/render/RenderFixture.h"

namespace {
class DrawListTest : public RenderFixture {
 protected:
  // The z position matters only between sprites of equal layer and order, where the one further
  // from the camera is drawn first.
  SpriteRenderer* Sprite(const std::string& name, const std::string& layer, int order, float z = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition({0, 0, z});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sortingLayerName = layer;
    r->sortingOrder = order;
    return r;
  }
  template <class G = Image>
  G* Graphic(const std::string& name, Transform* parent, Vector2 position = {}, Vector2 size = {100, 100}) {
    return Ui(name, parent, position, size)->gameObject()->template AddComponent<G>();
  }
  std::vector<std::string> Order() {
    std::vector<std::string> names;
    // Kept in a local so that the list outlives the loop over its items.
    DrawList list = DrawList::Build(world);
    for (const DrawItem& item : list.items()) names.push_back(item.gameObject()->name);
    return names;
  }
  std::vector<std::string> HitsAt(Vector2 screen) {
    std::vector<std::string> names;
    for (const GraphicHit& hit : DrawList::Build(world).RaycastGraphics(screen))
      names.push_back(hit.graphic->gameObject()->name);
    return names;
  }
};

using Names = std::vector<std::string>;

// The sort keys are tried in turn. Raised has order -10 but sits on the later layer TopGame, so it
// covers all of Default. The UI canvas, with order 1, falls between Near at 0 and Front at 5, and
// the popup's own order of 7 lifts it out of its parent canvas and past Front. Hud comes last in
// spite of its -100, because a canvas without a camera is drawn over everything the camera shows.
TEST_F(DrawListTest, SortsByLayerThenOrderThenDistanceThenHierarchy) {
  Camera* camera = MakeCamera();
  Sprite("Raised", "TopGame", -10);
  Sprite("Front", "Default", 5);
  Sprite("Near", "Default", 0, -1);
  Sprite("Far", "Default", 0, 5);
  Sprite("Back", "Default", -1);
  Canvas* ui = MakeCanvas("UI", camera, 1);
  Image* panel = Graphic("Panel", ui->transform());
  Graphic("Icon", panel->transform());
  Graphic<TextLabel>("Label", ui->transform());
  RectTransform* popup = Ui("Popup", ui->transform());
  auto* popupCanvas = popup->gameObject()->AddComponent<Canvas>();
  popupCanvas->overrideSorting = true;
  popupCanvas->sortingOrder = 7;
  Graphic("PopupBackground", popup);
  RectTransform* inline_ = Ui("Inline", ui->transform());
  inline_->gameObject()->AddComponent<Canvas>();  // no override: drawn with the UI canvas
  Graphic("InlineImage", inline_);
  Canvas* overlay = MakeCanvas("Overlay", nullptr, -100);
  Graphic("Hud", overlay->transform());

  EXPECT_EQ(Order(), (Names{"Back", "Far", "Near", "Panel", "Icon", "Label", "InlineImage", "Front",
                            "PopupBackground", "Raised", "Hud"}));

  // Sibling order is draw order inside a canvas; a new layer list reorders the layers.
  panel->transform()->SetAsLastSibling();
  SortingLayer::SetLayers({"TopGame", "Default"});
  EXPECT_EQ(Order(), (Names{"Raised", "Back", "Far", "Near", "Label", "InlineImage", "Panel", "Icon", "Front",
                            "PopupBackground", "Hud"}));
}

// Typo has order 1, so as a Default sprite it lands after Plain and still below Raised.
TEST_F(DrawListTest, UnknownLayerDrawsAsDefaultAndIsReportedOnce) {
  MakeCamera();
  Sprite("Typo", "TopGaem", 1);
  Sprite("Plain", "Default", 0);
  Sprite("Raised", "TopGame", 0);
  LogCapture log;
  EXPECT_EQ(Order(), (Names{"Plain", "Typo", "Raised"}));
  // The second build repeats the lookup of the unknown name and must not log it again.
  EXPECT_EQ(Order(), (Names{"Plain", "Typo", "Raised"}));
  EXPECT_EQ(log.Lines(LogLevel::Error), (Names{"Unknown sorting layer 'TopGaem', drawn as 'Default'"}));
}

TEST_F(DrawListTest, InactiveDisabledAndCanvaslessDrawablesAreLeftOut) {
  MakeCamera();
  Sprite("Hidden", "Default", 0)->gameObject()->SetActive(false);
  Sprite("Off", "Default", 0)->SetEnabled(false);
  // A graphic with no parent has no canvas above it, so it is not drawn even though it is active
  // and enabled.
  Graphic("NoCanvas", nullptr);
  Canvas* ui = MakeCanvas("UI");
  Graphic("Shown", ui->transform());
  EXPECT_EQ(Order(), (Names{"Shown"}));
}

TEST_F(DrawListTest, RaycastsGoFrontToBackAndRespectTargetsGroupsAndMasks) {
  Canvas* ui = MakeCanvas("UI");
  Graphic("Back", ui->transform(), {}, {400, 400});
  Graphic("Ghost", ui->transform(), {}, {400, 400})->raycastTarget = false;
  RectTransform* group = Ui("Group", ui->transform());
  group->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  Graphic("Blocked", group, {}, {400, 400});
  RectTransform* mask = Ui("Mask", ui->transform(), {150, 150}, {100, 100});
  mask->gameObject()->AddComponent<RectMask2D>();
  // The offset of -150 cancels the mask's own, so this graphic is centred on the canvas like Back,
  // but only its part inside the mask, 100 to 200 units right and up of the centre, can be hit.
  Graphic("Clipped", mask, {-150, -150}, {400, 400});
  Graphic("Top", ui->transform(), {}, {50, 50});

  // Ghost and Blocked cover all the points that hit Back, yet never appear. Back reaches 200
  // pixels from the centre, so 199 is inside and 201 outside.
  EXPECT_EQ(HitsAt({540, 960}), (Names{"Top", "Back"}));
  EXPECT_EQ(HitsAt({540 + 150, 960 + 150}), (Names{"Clipped", "Back"}));
  EXPECT_EQ(HitsAt({540 + 199, 960 - 199}), (Names{"Back"}));
  EXPECT_EQ(HitsAt({540 + 201, 960}), Names{});

  DrawList list = DrawList::Build(world);
  auto hits = list.RaycastGraphics({540 + 150, 960 + 150});
  ASSERT_EQ(hits.size(), 2u);
  // A lower frontIndex means nearer the front. The indices are compared within one list, the one
  // that produced the hits.
  EXPECT_EQ(hits[0].frontIndex, list.FrontIndexOf(hits[0].graphic->gameObject()));
  EXPECT_LT(hits[0].frontIndex, hits[1].frontIndex);
  EXPECT_TRUE(Near(hits[0].worldPosition, {540 + 150, 960 + 150, 0}));
}

TEST_F(DrawListTest, CanvasGroupAlphasMultiplyUnlessAGroupIgnoresItsParents) {
  Canvas* ui = MakeCanvas("UI");
  RectTransform* outer = Ui("Outer", ui->transform());
  outer->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  RectTransform* inner = Ui("Inner", outer);
  inner->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Graphic("Faded", inner);
  RectTransform* own = Ui("Own", outer);
  auto* ownGroup = own->gameObject()->AddComponent<CanvasGroup>();
  ownGroup->alpha = 0.8f;
  ownGroup->ignoreParentGroups = true;
  Graphic("Independent", own);

  DrawList list = DrawList::Build(world);
  ASSERT_EQ(list.items().size(), 2u);
  // Faded gets 0.5 x 0.5 = 0.25 from its two groups. Independent keeps 0.8, where counting Outer
  // too would give 0.4.
  EXPECT_FLOAT_EQ(list.items()[0].alpha, 0.25f);
  EXPECT_FLOAT_EQ(list.items()[1].alpha, 0.8f);
  EXPECT_FLOAT_EQ(CanvasGroup::Of(list.items()[0].gameObject()).alpha, 0.25f);
}
}  // namespace
