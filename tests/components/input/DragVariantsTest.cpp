/*
 * Covers the drags built on the physics engine and the helpers that lock, unlock or bound a drag.
 * The physics tests move a held finger in small steps and let the simulation carry the body,
 * checking what it pushes, where it stops and which body type it ends with. The zone test depends
 * on enter and exit contacts balancing out. The last two tests need no bodies: they complete
 * triggers or move the finger and read the drag's own settings and position.
 */
#include "components/input/TapAndMoveVariants.h"
#include "engine/core/Debug.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/Image.h"
#include "tests/support/LevelFixture.h"

namespace {
class DragVariantsTest : public LevelFixture {
 protected:
  void SetUp() override {
    // Added ahead of the base SetUp, so the simulation is already there when the fixture prepares
    // its level.
    world.AddSystem(std::make_unique<PhysicsWorld2D>(1.0f));  // as the game: world units are metres
    LevelFixture::SetUp();
  }
  static BoxCollider2D* Box(GameObject* o, Vector2 size, bool trigger = false) {
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
  }
  /// A dragged body of 1 x 1 at `at` under `parent` (the level when null).
  TapAndMoveRigidbody* Pusher(Vector3 at, Transform* parent = nullptr,
                              const std::function<void(TapAndMoveRigidbody&)>& setup = {}) {
    // The position is set in world space after parenting, so `at` means the same place with or
    // without a parent. The Step that follows starts the drag and also lets gravity act once.
    GameObject* o = GameObject::Create("pusher", parent ? parent : level->transform());
    o->transform()->SetPosition(at);
    body = o->AddComponent<Rigidbody2D>();
    Box(o, {1, 1});
    auto* drag = o->AddComponent<TapAndMoveRigidbody>();
    if (setup) setup(*drag);
    Step();
    return drag;
  }
  /// The held finger moves from `from` to `to` over `frames` frames, then rests five.
  void DragTo(Vector3 from, Vector3 to, int frames) {
    // Counting from 1 makes the last move land exactly on `to`. Small moves matter for pushing: 4
    // units over 30 frames is about 0.13 a frame, far less than the width of a crate.
    for (int i = 1; i <= frames; ++i) {
      Move(0, Vector3::Lerp(from, to, float(i) / frames));
      Step();
    }
    // The finger is still down in these frames, giving the body time to catch up with it.
    Step(5);
  }
  Rigidbody2D* body = nullptr;
};
}  // namespace

TEST_F(DragVariantsTest, ARigidBodyDragPushesBodiesAndGivesTheBodyTypeBackOnRelease) {
  GameObject* crate = Object("crate", {2.5f, 0, 0});
  auto* crateBody = crate->AddComponent<Rigidbody2D>();
  // Without gravity the crate stays level with the pusher instead of dropping out of its path.
  crateBody->gravityScale = 0;
  Box(crate, {1, 1});
  TapAndMoveRigidbody* drag = Pusher({0, 0, 0});
  // The type the body had at the start is remembered, because holding makes it kinematic and the
  // release has to give it back.
  EXPECT_EQ(drag->_rigidbodyType2D, RigidbodyType2D::Dynamic);
  Press(drag, 0, {0, 0, 0});
  const float heldY = drag->transform()->position().y;  // it fell a little before the press

  DragTo({0, 0, 0}, {4, 0, 0}, 30);
  EXPECT_EQ(body->bodyType, RigidbodyType2D::Kinematic);
  EXPECT_NEAR(drag->transform()->position().x, 4, 0.05f);
  EXPECT_NEAR(drag->transform()->position().y, heldY, 1e-3f);  // held against gravity
  // Two boxes of width 1 touch at a distance of 1, so with the pusher at 4 the crate must be near
  // 5; 4.9 leaves some slack.
  EXPECT_GT(crate->transform()->position().x, 4.9f);           // pushed out of the way

  Release(drag, 0);
  Step(30);
  EXPECT_EQ(body->bodyType, RigidbodyType2D::Dynamic);
  EXPECT_LT(drag->transform()->position().y, heldY - 0.5f);  // falls again
  EXPECT_FALSE(drag->Complete);
}

TEST_F(DragVariantsTest, TheGlideBackAndTheRadiusWorkUnderAParentAwayFromTheOrigin) {
  // The offset parent makes local and world coordinates differ, so mixing them up would shift the
  // circle or the place the glide returns to.
  GameObject* holder = Object("holder", {3, 2, 0});
  TapAndMoveRigidbody* drag = Pusher({3, 2, 0}, holder->transform(), [](TapAndMoveRigidbody& d) {
    d.returnToStartAfterUntup = true;
    d.useMaxRadius = true, d.maxRadius = 1;
  });
  body->gravityScale = 0;
  Press(drag, 0, {3, 2, 0});
  DragTo({3, 2, 0}, {6, 2, 0}, 20);
  // The finger ends 3 units to the right, but the radius is 1 around the start, so x stops at 3 +
  // 1 = 4.
  EXPECT_NEAR(drag->transform()->position().x, 4, 1e-3f);  // on the circle, at every step
  EXPECT_NEAR(drag->transform()->position().y, 2, 1e-3f);
  Release(drag, 0);
  EXPECT_TRUE(drag->Complete);
  Step(120);
  EXPECT_FALSE(drag->Complete);  // arrived and reset
  EXPECT_FALSE(drag->isReturning);
  EXPECT_NEAR(drag->transform()->position().x, 3, 0.11f);
  EXPECT_NEAR(drag->transform()->position().y, 2, 0.11f);
  EXPECT_EQ(body->bodyType, RigidbodyType2D::Kinematic);  // stays kinematic with the glide
}

TEST_F(DragVariantsTest, TheTwistIsClampedPerFrame) {
  TapAndMoveRigidbody* drag = Pusher({0, 0, 0}, nullptr, [](TapAndMoveRigidbody& d) {
    d.canRotate = true, d.maxRotationPower = 5;
  });
  body->gravityScale = 0;
  Press(drag, 0, {0, 0, 0});
  GestureFingers fast;
  // The line between the fingers is (120, 0) for one pair of positions and (40, -80) for the
  // other, about 63 degrees apart. That is far beyond the limit of 5, so the clamp has to act.
  fast.fingers = {{0, {600, 960}, {560, 960 - 40}, {}}, {1, {480, 960}, {520, 960 + 40}, {}}};  // a fast twist
  ASSERT_GT(fast.TwistDegrees(), 30);
  drag->OnGesture(fast);
  // Three frames but a single gesture: the turn must be applied once, not 5 degrees in each frame.
  Step(3);
  EXPECT_NEAR(Mathf::DeltaAngle(0, body->rotation()), 5, 0.01f);
}

TEST_F(DragVariantsTest, ACollisionPieceIsCompleteOnlyWhileItOverlapsNoZone) {
  GameObject* zoneA = Object("a", {0, 0, 0});
  GameObject* zoneB = Object("b", {1, 0, 0});
  Box(zoneA, {2, 2}, true);
  Box(zoneB, {2, 2}, true);
  GameObject* piece = Object("piece", {6, 0, 0});
  // Kinematic, so the piece stays where it is placed and neither falls nor gets pushed.
  piece->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
  Box(piece, {1, 1});
  auto* image = piece->AddComponent<Image>();
  auto* collision = piece->AddComponent<TapAndMoveCollision>();
  collision->images = {image};
  // Contacts are reported by the simulation, so a few frames must pass before Complete can be
  // trusted.
  Step(3);
  EXPECT_TRUE(collision->Complete);

  struct Stop {
    const char* name;
    float x;
    bool complete;
  };
  // Half over a, then over both, then out of a but still in b, then free.
  for (const Stop& s : {Stop{"half over a", -1.4f, false}, Stop{"both", 0.5f, false}, Stop{"b only", 2.0f, false},
                        Stop{"free", 6, true}}) {
    // Zone a covers x from -1 to 1 and b from 0 to 2; the piece reaches 0.5 to each side. At 0.5
    // it touches both, and at 2.0 it spans 1.5 to 2.5, clear of a but still in b. A plain flag
    // cleared on leaving a would wrongly report it complete there.
    piece->transform()->SetPosition({s.x, 0, 0});
    Step(3);
    EXPECT_EQ(collision->Complete, s.complete) << s.name;
    EXPECT_EQ(image->color, s.complete ? Color::white() : Color::red()) << s.name;
  }
  // Every zone entered has also been left; a leftover count would keep the piece incomplete for
  // good.
  EXPECT_EQ(collision->_numCollisions, 0);
}

TEST_F(DragVariantsTest, TheUnlockerEnablesLocksAndStopsLocking) {
  auto trigger = [this](const char* name) { return Object(name)->AddComponent<BaseTrigger>(); };
  BaseTrigger* unlock = trigger("unlock");
  BaseTrigger* stopLocking = trigger("stop");
  BaseTrigger* dimensions = trigger("dimensions");
  BaseTrigger* radius = trigger("radius");
  auto* drag = Object("ball")->AddComponent<TapAndMove>();
  drag->lockX = drag->lockY = drag->useMaxRadius = true;
  drag->SetEnabled(false);
  auto* unlocker = Object("unlocker")->AddComponent<TapAndMoveUnlocker>();
  unlocker->tapAndMove = drag;
  // With this set, a reset of the unlock trigger disables the drag again.
  unlocker->tapAndMoveReset = true;
  unlocker->unlockTapAndMoveTrigger = unlock;
  unlocker->disableTapAndMoveResetTrigger = stopLocking;
  unlocker->unlockDimensionsTrigger = dimensions;
  unlocker->unlockMaxRadius = true;
  unlocker->waitForTrigger = radius;
  Step();
  // Created after the starting Step, so the exact list compared below holds only what the triggers
  // cause.
  LogCapture log;

  unlock->SetComplete();
  EXPECT_TRUE(drag->enabled());
  unlock->Reset();
  EXPECT_FALSE(drag->enabled());
  // From here on a reset of the unlock trigger no longer locks, which is why the drag stays
  // enabled and only the first reset has logged a line.
  stopLocking->SetComplete();
  unlock->SetComplete();
  unlock->Reset();
  EXPECT_TRUE(drag->enabled());
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Locking tap and move"}));

  // The axis locks and the radius have separate triggers; releasing one must leave the other in
  // force.
  dimensions->SetComplete();
  EXPECT_FALSE(drag->lockX || drag->lockY);
  EXPECT_TRUE(drag->useMaxRadius);
  radius->SetComplete();
  EXPECT_FALSE(drag->useMaxRadius);
  EXPECT_TRUE(log.Contains("Unlocking dimensions"));
  EXPECT_FALSE(unlocker->Complete);
}

TEST_F(DragVariantsTest, HorizontalBoundsHoldTheDraggedObject) {
  GameObject* ball = Object("ball");
  auto* drag = ball->AddComponent<TapAndMove>();
  drag->useMinMaxBounds = true;
  // This callback fails the test if it ever runs, so the bounds component must have taken over the
  // hook before the first drag.
  drag->onUpdateBounds.Add([] { ADD_FAILURE() << "replaced by the bounds"; });
  auto* bounds = ball->AddComponent<TapAndMoveHorizontalBounds>();
  bounds->tapAndMoveComponent = drag;
  bounds->bounds = {-2, 2};
  Step();
  Press(drag, 0, {0, 0, 0});
  // The finger goes on to 3 and 5 while the ball stays at 2. Only x is held; y follows the finger
  // to 1.
  for (float x : {1.0f, 3.0f, 5.0f}) {
    Move(0, {x, 1, 0});
    Step();
    EXPECT_FLOAT_EQ(ball->transform()->position().x, std::min(x, 2.0f));
    EXPECT_FLOAT_EQ(ball->transform()->position().y, 1);
  }
  Object::Destroy(bounds);
  // Once the bounds component is gone its hook must be gone too, or the drag would keep calling
  // into a destroyed object.
  Step();
  EXPECT_TRUE(drag->onUpdateBounds.empty());
}
