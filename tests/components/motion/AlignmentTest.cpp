/*
 * Checks the components that place or turn objects by a rule: rows and columns of children, a
 * stick stretched between two points, an arrow facing a target, and snapping to screen borders and
 * pixels. Each test sets the fields on a fresh component, lets Step apply them, and compares
 * positions, scales or angles with values worked out by hand. The screen size is static state
 * shared by all tests, so the fixture restores it after each one.
 */
#include "components/motion/Alignment.h"

#include <algorithm>

#include "components/input/TapAndMove.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"
#include "foundation/URandom.h"
#include "tests/support/LevelFixture.h"

namespace {
// The distance must be strictly below eps, so one tolerance covers all three axes together.
bool Near(Vector3 a, Vector3 b, float eps = 1e-3f) { return (a - b).magnitude() < eps; }

class AlignmentTest : public LevelFixture {
 protected:
  // Screen's width and height are statics that would outlive the test that writes them and shift
  // the expected places in later ones.
  void TearDown() override {
    Screen::Reset();
    LevelFixture::TearDown();
  }
  /// A row holder at (1, 2) with `n` children named "0", "1", ...; the first `drags` of them carry
  /// a drag that returns to its start.
  AlignElements* Row(int n, AlignElementTypes type, int drags = 0) {
    GameObject* holder = Object("row", {1, 2, 0});
    for (int i = 0; i < n; ++i) {
      GameObject* child = GameObject::Create(std::to_string(i), holder->transform());
      // Away from every place the layout hands out, so a child that was not laid out shows up in
      // the comparison.
      child->transform()->SetLocalPosition({5, 5, 0});
      if (i < drags) child->AddComponent<TapAndMove>()->returnToStartAfterUntup = true;
    }
    // Row does not step. Callers can still add a collider or switch on the shuffle before the
    // first layout runs.
    auto* align = holder->AddComponent<AlignElements>();
    align->alignElementType = type;
    align->elementSize = 2;
    return align;
  }
  // Local positions in sibling order, which after a shuffle or a reorder is not the order of the
  // names.
  static std::vector<Vector3> Places(AlignElements* row) {
    std::vector<Vector3> out;
    for (int i = 0; i < row->transform()->childCount(); ++i) out.push_back(row->transform()->GetChild(i)->localPosition());
    return out;
  }
};
}  // namespace

TEST_F(AlignmentTest, RowsGrowLeftAndColumnsGrowDownWithTheirCollider) {
  struct Case {
    AlignElementTypes type;
    std::vector<Vector3> places;
    Vector2 size, offset;
  };
  // Element i stands at -2 * i on the main axis. For three elements the collider is 12 long and
  // centred on -3, so it runs from -9 to 3; the end at 3 is where the box of an empty row, 6 long
  // around 0, ends too. The other axis keeps its 0.5.
  const Case cases[] = {
      {AlignElementTypes::Horizontal, {{0, 0, 0}, {-2, 0, 0}, {-4, 0, 0}}, {12, 0.5f}, {-3, 0}},
      {AlignElementTypes::Vertical, {{0, 0, 0}, {0, -2, 0}, {0, -4, 0}}, {0.5f, 12}, {0, -3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    AlignElements* row = Row(3, c.type);
    auto* box = row->gameObject()->AddComponent<BoxCollider2D>();
    box->size = {0.5f, 0.5f};
    Step();
    EXPECT_EQ(Places(row), c.places);
    EXPECT_EQ(box->size, c.size);
    EXPECT_EQ(box->offset, c.offset);
    Object::Destroy(row->gameObject());
    Step();
  }
}

TEST_F(AlignmentTest, AnEmptyRowSizesItsColliderToThreeElements) {
  AlignElements* row = Row(0, AlignElementTypes::Horizontal);
  auto* box = row->gameObject()->AddComponent<BoxCollider2D>();
  // An offset that the layout has to clear on both axes, even with no child to place.
  box->offset = {4, 4};
  Step();
  EXPECT_EQ(box->size, (Vector2{6, 1}));
  EXPECT_EQ(box->offset, (Vector2{0, 0}));
}

TEST_F(AlignmentTest, ARemovedChildClosesTheRowAndMovesTheDragStarts) {
  AlignElements* row = Row(5, AlignElementTypes::Horizontal, 5);
  Step();
  // The children stand at 0, -2, -4, -6 and -8. Taking out the one at -2 and sending the first to
  // the end leaves -4, -6, -8, 0 until the next Step closes the gap in the new sibling order.
  GameObject* taken = row->transform()->GetChild(1)->gameObject();
  taken->transform()->SetParent(nullptr);
  // A reorder alone does not lay the row out again.
  row->transform()->GetChild(0)->SetAsLastSibling();
  EXPECT_EQ(Places(row), (std::vector<Vector3>{{-4, 0, 0}, {-6, 0, 0}, {-8, 0, 0}, {0, 0, 0}}));
  Step();
  EXPECT_EQ(Places(row), (std::vector<Vector3>{{0, 0, 0}, {-2, 0, 0}, {-4, 0, 0}, {-6, 0, 0}}));
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(row->transform()->GetChild(i)->GetComponent<TapAndMove>()->_startPosition, Places(row)[i]) << i;
  // It was detached from the level, so the test destroys it by hand.
  Object::Destroy(taken);
}

TEST_F(AlignmentTest, AShuffleAtStartKeepsEveryChildAndFollowsTheGameplayStream) {
  // Builds a row of six, lets it shuffle and returns the child names in sibling order. The seed is
  // set before the Step in which the shuffle draws its numbers, and the row is destroyed so that
  // the next call starts afresh.
  auto order = [this](int seed) {
    URandom::Init(seed);
    AlignElements* row = Row(6, AlignElementTypes::Vertical);
    row->randomAtStart = true;
    Step();
    std::string names;
    for (int i = 0; i < 6; ++i) names += row->transform()->GetChild(i)->gameObject()->name;
    EXPECT_EQ(Places(row)[5], (Vector3{0, -10, 0}));
    Object::Destroy(row->gameObject());
    Step();
    return names;
  };
  const std::string first = order(7);
  EXPECT_EQ(first, order(7));
  // Sorted, the names must give each digit once: no child was lost or doubled.
  std::string sorted = first;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, "012345");
  // A real shuffle may happen to return the starting order, so up to five more seeds are tried
  // before the test fails.
  bool anyDiffers = first != "012345";
  for (int seed = 1; seed < 6 && !anyDiffers; ++seed) anyDiffers = order(seed) != "012345";
  EXPECT_TRUE(anyDiffers);
}

TEST_F(AlignmentTest, AlignObjectSpansItsEnds) {
  GameObject* a = Object("a", {1, 1, 0});
  GameObject* b = Object("b", {4, 5, 0});
  auto* stick = Object("stick")->AddComponent<AlignObject>();
  stick->fromTransform = a->transform(), stick->toTransform = b->transform(), stick->scaleMul = 0.5f;
  stick->transform()->SetLocalScale({1, 3, 1});
  Step();
  // From (1, 1) to (4, 5) is 3 across and 4 up, so the length is 5 and the middle (2.5, 3). The x
  // scale is 5 * scaleMul = 2.5, while y and z keep their own scale.
  EXPECT_TRUE(Near(stick->transform()->position(), {2.5f, 3, 0}));
  EXPECT_EQ(stick->transform()->localScale(), (Vector3{2.5f, 3, 1}));
  // The bearing of a seen from b is 180 + atan(3/4): the stick's x axis points from a to b.
  const Vector3 right = stick->transform()->right();
  EXPECT_TRUE(Near(right, {0.6f, 0.8f, 0})) << testing::PrintToString(right);

  // Both ends on one point give length 0: the stick shrinks to nothing there, and its position
  // must stay a real number.
  b->transform()->SetPosition({1, 1, 0});
  Step();
  EXPECT_TRUE(Near(stick->transform()->position(), {1, 1, 0}));
  EXPECT_EQ(stick->transform()->localScale().x, 0);
}

TEST_F(AlignmentTest, LookAtPointTurnsTowardsItsTargetWithItsOffset) {
  GameObject* point = Object("point", {3, 0, 0});
  auto* arrow = Object("arrow", {0, 0, 0})->AddComponent<LookAtPoint>();
  arrow->target = point->transform();
  Step();
  // Facing a point straight right: 360 - 90 = 270, its up axis to the right.
  EXPECT_NEAR(arrow->transform()->localEulerAngles().z, 270, 1e-3);
  EXPECT_TRUE(Near(arrow->transform()->up(), {1, 0, 0}));
  point->transform()->SetPosition({0, -2, 0});
  arrow->offset = 10;
  Step();
  // Straight down is a bearing of 270; 270 - 90 + 10 = 190.
  EXPECT_NEAR(arrow->transform()->localEulerAngles().z, 190, 1e-3);
}

TEST_F(AlignmentTest, ScreenBordersAtTwoAspectRatios) {
  struct Case {
    int width, height;
    Border border;
    Vector3 expected;
  };
  // The camera shows 19.2 units of height; the width follows the screen's aspect.
  const Case cases[] = {
      {1080, 1920, Border::Left, {-5.4f, 2, 1}},   {1080, 1920, Border::Right, {5.4f, 2, 1}},
      {1080, 1920, Border::Top, {1.5f, 9.6f, 1}},   {1080, 1920, Border::Bottom, {1.5f, -9.6f, 1}},
      {1080, 2400, Border::Left, {-4.32f, 2, 1}},  {1080, 2400, Border::Right, {4.32f, 2, 1}},
      {1080, 2400, Border::Top, {1.5f, 9.6f, 1}},   {1080, 2400, Border::Bottom, {1.5f, -9.6f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " border " << static_cast<int>(c.border));
    // Set before the component's first frame, the one time it reads the screen. Half the width is
    // 9.6 * 1080 / 1920 = 5.4, or 9.6 * 1080 / 2400 = 4.32 on the taller screen. The axis that the
    // border does not concern keeps its 1.5 or 2.
    Screen::width = c.width, Screen::height = c.height;
    auto* snap = Object("edge", {1.5f, 2, 1})->AddComponent<AlignToScreenBorder>();
    snap->border = c.border;
    Step();
    EXPECT_TRUE(Near(snap->transform()->position(), c.expected, 1e-4f)) << testing::PrintToString(snap->transform()->position());
    // Once only: a later change of screen leaves it where it is.
    Screen::width = 2000;
    Step();
    EXPECT_TRUE(Near(snap->transform()->position(), c.expected, 1e-4f));
    Object::Destroy(snap->gameObject());
  }
}

TEST_F(AlignmentTest, SnapToScreenPixelRoundsToTheNearestPixel) {
  // In pixels from the lower left corner of a 1080 x 1920 screen, x is 540 + 12.3 and y is 960 -
  // 45.6. Rounded and taken back to units that is 0.12 and -0.46, with z untouched.
  auto* snap = Object("dot", {0.123f, -0.456f, 2})->AddComponent<SnapToScreenPixel>();
  Step();
  // 100 pixels a unit: 552.3 -> 552, 914.4 -> 914.
  EXPECT_TRUE(Near(snap->transform()->position(), {0.12f, -0.46f, 2}, 1e-4f)) << testing::PrintToString(snap->transform()->position());
}
