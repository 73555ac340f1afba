/*
 * Checks a line drawn between two transforms and a detector that turns a finger stroke into an
 * angle. DrawLine copies a line prefab when it wakes and then refreshes the copy's end points each
 * frame, so its fields have to be set while its object is inactive. LineDetector is fed through
 * the fixture's touch helpers and gives its result when the finger that began the stroke lifts.
 */
#include "components/effects/Lines.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderComponents.h"
#include "tests/support/LevelFixture.h"

namespace {
class LinesTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    RegisterRenderComponents(ComponentRegistry::Instance());  // the copy of the line goes by its field table
  }
  /// A DrawLine from a to b, its fields set before it wakes, as in a level.
  DrawLine* MakeLine(Transform* a, Transform* b) {
    GameObject* prefab = Object("LinePrefab");
    prefab->AddComponent<LineRenderer>()->startWidth = 0.3f;
    prefab->SetActive(false);
    GameObject* o = Object("Rope");
    o->SetActive(false);
    auto* line = o->AddComponent<DrawLine>();
    line->fromTransform = a, line->toTransform = b, line->linePrefab = prefab->GetComponent<LineRenderer>();
    o->SetActive(true);
    return line;
  }
};
}  // namespace

TEST_F(LinesTest, TheLineFollowsItsEndsAndHidesWhileTheyCoincide) {
  Transform* a = Object("a", {1, 2, 0})->transform();
  Transform* b = Object("b", {1, 2, 0})->transform();
  DrawLine* rope = MakeLine(a, b);
  // The copy already exists here without a frame having run, since MakeLine activated the object.
  LineRenderer* line = rope->_currentLine.get();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->transform()->parent(), rope->transform());
  EXPECT_FLOAT_EQ(line->startWidth, 0.3f);
  EXPECT_FALSE(line->gameObject()->activeSelf());  // both ends on one point
  b->SetPosition({4, -2, 0});
  Step();
  EXPECT_TRUE(line->gameObject()->activeSelf());
  EXPECT_EQ(line->GetPosition(0), (Vector3{1, 2, 0}));
  EXPECT_EQ(line->GetPosition(1), (Vector3{4, -2, 0}));
  // This acts on the renderer's enabled flag and not on the object's active state, which the
  // update controls from the distance between the ends. The end points go on being refreshed while
  // the line is off.
  rope->SetLineActive(false);
  b->SetPosition({5, -2, 0});
  Step();
  EXPECT_FALSE(line->enabled());  // the update does not undo it
  EXPECT_EQ(line->GetPosition(1), (Vector3{5, -2, 0}));
}

TEST_F(LinesTest, ALineWithoutBothEndsStaysDisabledWithoutALine) {
  DrawLine* rope = MakeLine(Object("a")->transform(), nullptr);
  EXPECT_FALSE(rope->enabled());
  EXPECT_FALSE(rope->_currentLine);
  // Both calls must tolerate the missing line, and neither may create one late, which the child
  // count confirms.
  rope->UpdateLine();
  rope->SetLineActive(true);
  EXPECT_EQ(rope->transform()->childCount(), 0);
}

TEST_F(LinesTest, AStrokeTurnsAndShowsTheObjectByItsEndsOnly) {
  struct Case {
    Vector3 from, to;
    float alpha;
  };
  // The angle is measured from straight up, with counter-clockwise positive: a stroke to the right
  // gives -90, to the left 90, and down-right -135. A stroke of no length gives 0.
  const Case cases[] = {{{0, 0, 0}, {0, 3, 0}, 0}, {{0, 0, 0}, {2, 0, 0}, -90}, {{1, 1, 0}, {-1, 1, 0}, 90},
                        {{0, 0, 0}, {1, -1, 0}, -135}, {{2, 2, 0}, {2, 2, 0}, 0}};
  for (const Case& c : cases) {
    GameObject* arrow = Object("arrow");
    arrow->SetActive(false);
    auto* detector = Object("pad")->AddComponent<LineDetector>();
    detector->objectToRotate = arrow->transform();
    Press(detector, 0, c.from);
    // Its position would give a different angle if it were taken for the stroke, and its release
    // comes first to show that only the first finger completes the detector.
    Press(detector, 1, {3, 3, 0});  // a second finger meanwhile
    Move(0, c.to);
    Release(detector, 1);
    EXPECT_FALSE(detector->Complete);
    Release(detector, 0);
    EXPECT_TRUE(detector->Complete);
    EXPECT_NEAR(detector->Alpha, c.alpha, 1e-3);
    EXPECT_TRUE(arrow->activeSelf());
    // DeltaAngle compares modulo 360, so an angle read back as 270 still matches -90.
    EXPECT_NEAR(Mathf::DeltaAngle(arrow->transform()->localEulerAngles().z, c.alpha), 0, 1e-3);
    EXPECT_EQ(detector->touchId, -1);
  }
}
