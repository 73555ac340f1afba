/*
 * Drives the triggers that watch angles, screen edges and 2D contacts one frame at a time, and
 * checks when they complete, report progress and reset. A test builds its trigger on an inactive
 * object, changes a transform or sends touch input, calls Step and then reads Complete and
 * progress. Several results arrive a frame or more after their cause, so the number of steps
 * between an action and its check is part of what is tested.
 */
#include "components/input/TapAndMove.h"
#include "components/input/TapAndRotate.h"
#include "components/logic/SpatialTriggers.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "tests/support/LevelFixture.h"

namespace {
class SpatialTest : public LevelFixture {
 protected:
  // Adds a T while the object is inactive, so that setup fills in the fields before activation
  // starts the component. The Step at the end means the returned trigger has already had a frame,
  // and callers can check its first result without stepping.
  template <class T>
  T* Make(GameObject* o, const std::function<void(T&)>& setup) {
    o->SetActive(false);
    T* t = o->AddComponent<T>();
    setup(*t);
    o->SetActive(true);
    Step();
    return t;
  }
  // The rotation is set before the completion, so whoever listens to the trigger finds the new
  // angle in place. The Reset lets the same target complete again on a later turn.
  static void Turn(BaseTrigger* t, float z) {
    t->transform()->SetLocalEulerAngles({0, 0, z});
    t->SetComplete();
    t->Reset();
  }
};
}  // namespace

TEST_F(SpatialTest, ConnectorsAtAllowedAnglesIncludingTheirParent) {
  TapAndRotate* a = Object("a")->AddComponent<TapAndRotate>();
  TapAndRotate* b = Object("b")->AddComponent<TapAndRotate>();
  TapAndRotate* c = Object("c")->AddComponent<TapAndRotate>();
  auto* parent = Make<ConnectorTrigger>(Object("parent"), [&](ConnectorTrigger& t) {
    t.targets = {a, b};
    // One list of allowed angles per target, in the order of targets: a may stand at 0 or 180, b
    // at 90.
    t.targetAngle = {{{0, 180}}, {{90}}};
  });
  auto* child = Make<ConnectorTrigger>(Object("child"), [&](ConnectorTrigger& t) {
    t.parentConnector = parent;
    t.targets = {c};
    t.targetAngle = {{{0}}};
  });
  // One target, c, and the parent connector make two conditions, so either of them alone is worth
  // 0.5 of progress.
  EXPECT_EQ(child->_counter, 2);
  Turn(c, 359.95f);  // -0.05 from 0: within the tolerance
  Step();
  EXPECT_FLOAT_EQ(child->progress, 0.5f);
  EXPECT_FALSE(child->Complete);  // the parent is not complete yet

  Turn(a, 180);
  Step();
  EXPECT_FLOAT_EQ(parent->progress, 0.5f);
  Turn(b, 90);
  EXPECT_FALSE(parent->Complete);  // evaluated one frame later
  Step();
  EXPECT_TRUE(parent->Complete);
  Step();  // the parent's completion asks the child, one frame later again
  EXPECT_TRUE(child->Complete);

  // 270 is not among the angles allowed for a. Two steps are needed because the parent's reset has
  // to travel on to the child.
  Turn(a, 270);
  Step(2);
  EXPECT_FALSE(parent->Complete);
  EXPECT_FALSE(child->Complete);  // the parent's reset took the child's condition away
  EXPECT_FLOAT_EQ(child->progress, 0);  // its own reset comes after the progress
}

TEST_F(SpatialTest, AngleProgressAcrossZero) {
  GameObject* dial = Object("dial");
  dial->transform()->SetEulerAngles({0, 0, 340});
  auto* t = Make<AngleTrigger>(Object("angle"), [&](AngleTrigger& t) { t.target = dial->transform(), t.deltaAngle = 15; });
  // With a tolerance of 15, 20 - 15 = 5 degrees are still to go out of the 180 - 15 = 165 that lie
  // outside it, which gives about 0.97.
  EXPECT_NEAR(t->progress, 1 - 5.0f / 165, 1e-4f);  // 20 degrees away across 0/360
  EXPECT_FALSE(t->Complete);
  dial->transform()->SetEulerAngles({0, 0, 350});
  Step();
  EXPECT_TRUE(t->Complete);

  EXPECT_FLOAT_EQ(AngleTrigger::Distance(10, 350), 20);
  EXPECT_FLOAT_EQ(AngleTrigger::Distance(180, 0), 180);
  // -90 is the same direction as 270, and 270 - 180 = 90.
  EXPECT_FLOAT_EQ(AngleTrigger::Distance(-90, 180), 90);
}

TEST_F(SpatialTest, AngleWaitsForTheFingerAndFollowsWithReset) {
  GameObject* dial = Object("dial", {0, 0, 0});
  auto* turn = dial->AddComponent<TapAndRotate>();
  auto* t = Make<AngleTrigger>(Object("angle"), [&](AngleTrigger& t) {
    t.target = dial->transform(), t.targetAngle = 90, t.deltaAngle = 5, t.useReset = true;
    t.checkTapAndRotateNotActive = t.dontDisableTapAndRotate = true;
  });
  Press(turn, 0, {3, 0, 0});
  // From (3, 0) to (0, 3) around a dial at the origin is a quarter turn counterclockwise, which
  // lands on targetAngle.
  Move(0, {0, 3, 0});
  Step(2);
  EXPECT_NEAR(dial->transform()->eulerAngles().z, 90, 0.5f);
  EXPECT_FALSE(t->Complete);  // the finger is still on it
  Release(turn, 0);
  Step();
  EXPECT_TRUE(t->Complete);
  EXPECT_TRUE(turn->enabled());
  // 30 degrees off against a tolerance of 5, so useReset takes the completion back.
  dial->transform()->SetEulerAngles({0, 0, 120});
  Step();
  EXPECT_FALSE(t->Complete);
}

TEST_F(SpatialTest, CanvasBorderWithClamping) {
  // A level laid out about the screen's centre, as the game screen holds it.
  GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
  canvas->AddComponent<Canvas>();
  level->transform()->SetParent(canvas->transform(), false);
  Step();
  const Rect screen = static_cast<RectTransform*>(canvas->transform())->rect();
  ASSERT_GT(screen.width, 0);
  GameObject* box = Object("box");
  box->transform()->SetLocalPosition({100, 200, 0});
  auto* border = Make<CheckForCanvasBorder>(box, [](CheckForCanvasBorder& b) { b.fixOnBorder = true; });
  EXPECT_FALSE(border->Complete);
  box->transform()->SetLocalPosition({screen.xMax() + 100, 200, 3});  // dragged past the right edge
  Step();
  EXPECT_TRUE(border->Complete);
  // Clamping pulls x back onto the edge and leaves y and z as they were.
  EXPECT_EQ(box->transform()->localPosition(), (Vector3{screen.xMax(), 200, 3}));

  GameObject* out = Object("out");
  // 10 units below the bottom edge, so Inside does not hold until the object is moved to 10 units
  // below the top edge.
  out->transform()->SetLocalPosition({0, screen.yMin() - 10, 0});
  auto* inside = Make<CheckForCanvasBorder>(out, [](CheckForCanvasBorder& b) { b.checkBorderType = CheckBorderTypes::Inside; });
  EXPECT_FALSE(inside->Complete);
  out->transform()->SetLocalPosition({0, screen.yMax() - 10, 0});
  Step();
  EXPECT_TRUE(inside->Complete);
}

namespace {
class ZoneTest : public SpatialTest {
 protected:
  // Two of these boxes side by side overlap once their centres are less than 1 apart: at x = 3 the
  // piece is clear of the slot, at 0.8 or 0.9 it touches.
  GameObject* Body(const char* name, Vector3 at, bool kinematic) {
    GameObject* o = Object(name, at);
    auto* body = o->AddComponent<Rigidbody2D>();
    body->bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Static;
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = {1, 1};
    box->isTrigger = true;
    return o;
  }
};
}  // namespace

TEST_F(ZoneTest, ContactReparentsAndGlidesToTheTarget) {
  GameObject* slot = Body("slot", {0, 0, 0}, false);
  GameObject* piece = Body("piece", {3, 0, 0}, true);
  auto* drag = piece->AddComponent<TapAndMove>();
  drag->returnToStartAfterUntup = drag->lockY = true;
  auto* zone = Make<Zone2dTrigger>(piece, [&](Zone2dTrigger& z) {
    z.target = slot->transform(), z.changeParentToTarget = z.magnetToParent = z.resetOnExit = true;
  });
  piece->transform()->SetPosition({0.8f, 0, 0});
  Step(2);
  EXPECT_TRUE(zone->Complete);
  EXPECT_EQ(piece->transform()->parent(), slot->transform());
  EXPECT_FALSE(drag->returnToStartAfterUntup);
  EXPECT_FALSE(drag->lockY);
  Step(60);
  EXPECT_LE(piece->transform()->localPosition().magnitude(), zone->magnetMinRadius);
  // resetOnExit is on, so this also shows that neither the new parent nor the glide counted as
  // leaving the slot.
  EXPECT_TRUE(zone->Complete);
}

TEST_F(ZoneTest, AReloadMidGlideEndsItQuietly) {
  GameObject* slot = Body("slot", {0, 0, 0}, false);
  GameObject* piece = Body("piece", {3, 0, 0}, true);
  Make<Zone2dTrigger>(piece, [&](Zone2dTrigger& z) {
    z.target = slot->transform(), z.changeParentToTarget = z.magnetToParent = true, z.magnetSpeed = 1;
  });
  piece->transform()->SetPosition({0.9f, 0, 0});
  Step(3);
  ASSERT_EQ(piece->transform()->parent(), slot->transform());
  // The slot, the piece and the trigger go with the level, so from here on the test reads nothing
  // but the controller.
  Object::Destroy(level->gameObject());
  Step(30);  // the glide on the controller finds its trigger gone
  EXPECT_TRUE(controller->gameObject()->activeSelf());
}
