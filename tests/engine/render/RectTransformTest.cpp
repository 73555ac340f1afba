/*
 * Checks how anchors, pivot, size delta and anchored position fix the place and size of a rect,
 * and that they agree again after the rect, its parent or the bare transform has changed. The
 * tests share a 400 x 300 parent centred on the world origin, so its corners lie at (-200, -150)
 * and (200, 150) and the expected numbers can be worked out by hand. A rect is given in its
 * object's own space with the pivot at zero, while anchored positions and offsets are measured
 * from the anchors in the parent.
 */
#include "engine/render/RectTransform.h"

#include "tests/engine/render/RenderFixture.h"

namespace {
// The parent is made by a member initializer, which runs after the base fixture's constructor has
// reset the screen and layers.
class RectTransformTest : public RenderFixture {
 protected:
  // A 400 x 300 parent with its pivot in the middle, at the world origin.
  RectTransform* parent = Ui("Parent", nullptr, {}, {400, 300});

  // These restate the parent's rect as constants, so they hold while a test leaves its size and
  // pivot alone.
  static Vector2 ParentMin() { return {-200, -150}; }
  static Vector2 ParentSize() { return {400, 300}; }
};

// The values to set, then the rect around the pivot and the pivot's place relative to the parent's
// pivot.
struct Layout {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Rect expectedRect;
  Vector2 expectedLocal;
};

// For the top strip the anchors span the parent's top edge, so the size is 400 + 0 by 0 + 60. The
// pivot lies 10 below the middle of that edge, at (0, 150 - 10), and being at the rect's top it
// puts the bottom at -60.
TEST_F(RectTransformTest, AnchorsPivotAndOffsetsFollowTheirRelations) {
  const Layout cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {-50, -25, 100, 50}, {10, 20}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {80, 40}, {5, 6}, {0, 0, 80, 40}, {-195, -144}},
      {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {-190, -145, 380, 290}, {0, 0}},
      {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, -10}, {-200, -60, 400, 60}, {0, 140}},
  };
  for (const Layout& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = Ui(c.name, parent);
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    EXPECT_TRUE(Near(rt->rect(), c.expectedRect)) << testing::PrintToString(rt->rect());
    EXPECT_TRUE(Near(Vector2(rt->localPosition()), c.expectedLocal)) << testing::PrintToString(rt->localPosition());
    // offsetMin / offsetMax: the rect's corners relative to the anchor box's corners.
    Vector2 rectMin = Vector2(rt->localPosition()) + rt->rect().min();
    Vector2 rectMax = Vector2(rt->localPosition()) + rt->rect().max();
    // For the stretched case the lower-left corner (-190, -145) less the anchor corner (-200,
    // -150) gives (10, 5).
    EXPECT_TRUE(Near(rt->offsetMin(), rectMin - (ParentMin() + Vector2::Scale(c.anchorMin, ParentSize()))));
    EXPECT_TRUE(Near(rt->offsetMax(), rectMax - (ParentMin() + Vector2::Scale(c.anchorMax, ParentSize()))));
  }
}

TEST_F(RectTransformTest, SettingOneOffsetMovesOnlyThatCorner) {
  RectTransform* rt = Ui("Child", parent);
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetPivot({0.25f, 0.75f});  // an off-centre pivot must not matter
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  Vector3 corners[4];
  rt->GetWorldCorners(corners);
  // Corners run from the bottom left through top left and top right to bottom right, so 0 and 2
  // are opposite: (-200 + 10, -150 + 20) and (200 - 30, 150 - 40).
  EXPECT_TRUE(Near(corners[0], {-190, -130, 0}));
  EXPECT_TRUE(Near(corners[2], {170, 110, 0}));
  rt->SetOffsetMax({-50, -50});
  rt->GetWorldCorners(corners);
  EXPECT_TRUE(Near(corners[0], {-190, -130, 0})) << "the lower-left corner stays";
  EXPECT_TRUE(Near(corners[2], {150, 100, 0}));
  // The size delta is the upper offset less the lower one: (-50 - 10, -50 - 20).
  EXPECT_TRUE(Near(rt->sizeDelta(), {-60, -70}));
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenParentsResize) {
  RectTransform* panel = Ui("Panel", parent);  // stretched with a 10-unit margin
  panel->SetAnchorMin({0, 0});
  panel->SetAnchorMax({1, 1});
  panel->SetOffsetMin({10, 10});
  panel->SetOffsetMax({-10, -10});
  RectTransform* badge = Ui("Badge", panel, {}, {50, 50});  // in the panel's top-right corner
  badge->SetAnchorMin({1, 1});
  badge->SetAnchorMax({1, 1});
  badge->SetPivot({1, 1});
  badge->SetAnchoredPosition({-5, -5});
  RectTransform* corner = Ui("Corner", parent, {}, {30, 30});  // at the parent's bottom left
  corner->SetAnchorMin({0, 0});
  corner->SetAnchorMax({0, 0});
  corner->SetAnchoredPosition({20, 20});

  parent->SetSizeDelta({800, 600});
  // The margins take 20 off each side of 800 x 600. The panel's top-right corner is then at (390,
  // 290), the badge 5 units inside it, and Corner 20 units in from (-400, -300).
  EXPECT_TRUE(Near(panel->rect().size(), {780, 580}));
  EXPECT_TRUE(Near(badge->position() + Vector3(badge->rect().max()), {385, 285, 0}));
  EXPECT_TRUE(Near(Vector2(corner->position()), {-380, -280}));
  EXPECT_TRUE(Near(badge->anchoredPosition(), {-5, -5}));

  // A new pivot moves the parent's rect; children still keep their anchored positions.
  parent->SetPivot({0, 0});
  // The parent's rect now runs from (0, 0) to (800, 600) about an unmoved pivot, so its children
  // shift by (400, 300) in the world.
  EXPECT_TRUE(Near(Vector2(corner->localPosition()), {20, 20}));
  EXPECT_TRUE(Near(badge->position() + Vector3(badge->rect().max()), {785, 585, 0}));
}

TEST_F(RectTransformTest, ReparentingKeepsAnchoredPositionOrWorldPosition) {
  RectTransform* item = Ui("Item", parent, {30, 40}, {20, 20});
  RectTransform* other = Ui("Other", nullptr, {}, {200, 100});
  other->SetPivot({0, 0});
  other->SetPosition({1000, 0, 0});

  // False keeps the anchored position and lets the world position change; true, further down, does
  // the reverse.
  item->SetParent(other, false);
  EXPECT_TRUE(Near(item->anchoredPosition(), {30, 40}));
  EXPECT_TRUE(Near(Vector2(item->localPosition()), {130, 90})) << "the centre of the 200 x 100 rect, plus (30, 40)";

  Vector3 world = item->position();
  item->SetParent(parent, true);
  EXPECT_TRUE(Near(item->position(), world));
  // The world position was (1000, 0) + (130, 90), and this parent's centre is the world origin.
  EXPECT_TRUE(Near(item->anchoredPosition(), {1130, 90}));

  // Moving the transform directly moves the anchored position with it.
  item->SetLocalPosition({-7, 8, 0});
  EXPECT_TRUE(Near(item->anchoredPosition(), {-7, 8}));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAccountsForTheAnchorBox) {
  RectTransform* rt = Ui("Bar", parent);
  rt->SetAnchorMin({0.25f, 0});
  rt->SetAnchorMax({0.75f, 1});
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
  EXPECT_TRUE(Near(rt->rect().size(), {300, 100}));
  // The anchor box is 200 x 300, half the parent's width and all its height, so the deltas are 300
  // - 200 and 100 - 300.
  EXPECT_TRUE(Near(rt->sizeDelta(), {100, -200}));
}
}  // namespace
