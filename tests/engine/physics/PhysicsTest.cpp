// 2D physics: falling, teleports and write-back, contact messages on both sides (including the
// kinematic / static trigger case Box2D leaves out), handlers that tear bodies down, queries.

#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/WorldFixture.h"

namespace {

// Writes "object.Message:other" into CallLog() for every contact message it receives.
class ContactLog : public Behaviour {
 public:
  // The receiver's name comes first and the other side's last, so one shared log shows who was
  // told about whom and in what order.
  void Note(const char* what, Collider2D* other) {
    CallLog().push_back(gameObject()->name + "." + what + ":" + other->gameObject()->name);
  }
  void OnTriggerEnter2D(Collider2D* other) override { Note("TriggerEnter", other); }
  // Stays are counted and not logged, so the log compares equal however many steps a contact
  // lasts.
  void OnTriggerStay2D(Collider2D* other) override { ++stays; }
  void OnTriggerExit2D(Collider2D* other) override { Note("TriggerExit", other); }
  void OnCollisionEnter2D(Collision2D* c) override {
    Note("CollisionEnter", c->collider);
    // Copied by value, so a test can still read the contact after the handler has returned.
    last = *c;
  }
  void OnCollisionExit2D(Collision2D* c) override { Note("CollisionExit", c->collider); }
  int stays = 0;
  Collision2D last;
};

class PhysicsTest : public WorldFixture {
 protected:
  static constexpr float kStep = 0.02f;
  // The log lives outside the fixture, so entries left by an earlier test would otherwise show up
  // in this one.
  void SetUp() override { CallLog().clear(); }
  // Frames of exactly one fixed step each.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kStep);
  }
  // Places the object before it gets a body or a collider, so the physics components are added
  // where the test wants them. The type is a pointer so that null can mean no rigid body at all,
  // which leaves a bare collider; callers therefore keep the type in a named variable. Size,
  // radius and trigger flag are set on the returned collider before the first step.
  template <class C>
  C* Make(const char* name, Vector2 at, RigidbodyType2D* type = nullptr, bool log = true) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition(at);
    if (type) o->AddComponent<Rigidbody2D>()->bodyType = *type;
    if (log) o->AddComponent<ContactLog>();
    return o->AddComponent<C>();
  }
  PhysicsWorld2D& physics() { return PhysicsWorld2D::Current(); }
};

TEST_F(PhysicsTest, BodyFallsTheSemiImplicitEulerDistance) {
  // v += g dt, then x += v dt: after n steps x = g dt² n(n+1)/2.
  struct Case {
    float gravityScale;
    // For scale 1 the fall is 9.81 * 0.0004 * 1275 = 5.003 units after 50 steps. Moving before
    // updating the velocity would give 1225 in place of 1275, or 4.807, far outside the tolerance.
    // The row with scale 2 simply drops the division by 2.
    float expectedY;
  } cases[] = {{1, -9.81f * kStep * kStep * 50 * 51 / 2}, {0, 0}, {-1, 9.81f * kStep * kStep * 50 * 51 / 2},
               {2, -9.81f * kStep * kStep * 50 * 51}};
  std::vector<Rigidbody2D*> bodies;
  float x = 0;
  for (const Case& c : cases) {
    auto* rb = GameObject::Create("body")->AddComponent<Rigidbody2D>();
    // Each body starts 1000 units from the last, so the circles of radius 10 never meet and each
    // one falls undisturbed.
    rb->transform()->SetPosition({x += 1000, 0, 0});
    rb->gravityScale = c.gravityScale;
    rb->gameObject()->AddComponent<CircleCollider2D>()->radius = 10;
    bodies.push_back(rb);
  }
  Steps(50);
  for (size_t i = 0; i < bodies.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(bodies[i]->transform()->position().y, cases[i].expectedY, 1e-3f);
    EXPECT_NEAR(bodies[i]->velocity().y, -9.81f * cases[i].gravityScale * kStep * 50, 1e-3f);
  }
}

TEST_F(PhysicsTest, TransformsMovedByCodeTeleportAndDynamicBodiesWriteBack) {
  auto* rb = GameObject::Create("body")->AddComponent<Rigidbody2D>();
  rb->gameObject()->AddComponent<BoxCollider2D>()->size = {50, 50};
  Physics2D::SetGravity({0, 0});
  // Drag would slow the spin within the step. Without it one step turns the body by 90 * 0.02 =
  // 1.8 degrees and moves it by 100 * 0.02 = 2 units.
  rb->angularDrag = 0;
  rb->SetVelocity({100, 0});
  rb->SetAngularVelocity(90);
  Steps(1);
  EXPECT_NEAR(rb->transform()->position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(rb->transform()->eulerAngles().z, 1.8f, 1e-3f);

  // The new position is taken up before the step integrates, so the body ends at 500 + 2 = 502 and
  // not back near 2.
  rb->transform()->SetPosition({500, 300, 7});
  Steps(1);
  EXPECT_NEAR(rb->position().x, 502.0f, 1e-3f);  // teleported, velocity kept
  EXPECT_NEAR(rb->transform()->position().y, 300.0f, 1e-3f);
  EXPECT_FLOAT_EQ(rb->transform()->position().z, 7.0f);  // z is the transform's own

  // A static collider without a rigid body follows its transform too.
  auto* wall = Make<BoxCollider2D>("wall", {0, 0}, nullptr, false);
  wall->transform()->SetPosition({-400, 0, 0});
  // No step runs between the move and the query, so a query has to take up moved transforms by
  // itself.
  EXPECT_EQ(Physics2D::OverlapPoint({-400, 0}), wall);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(PhysicsTest, KinematicBodyMovedThroughAStaticTriggerReportsEnterThenExit) {
  // Box2D pairs no kinematic body with a static one; the physics world does it itself.
  struct Case {
    const char* what;
    bool zoneHasBody;   // a static rigid body, or a bare collider
    bool moveByTransform;
  } cases[] = {{"bare trigger, MovePosition", false, false},
               {"static-body trigger, MovePosition", true, false},
               {"bare trigger, transform moved", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CallLog().clear();
    RigidbodyType2D kinematic = RigidbodyType2D::Kinematic, fixed = RigidbodyType2D::Static;
    auto* zone = Make<BoxCollider2D>("Zone", {300, 0}, c.zoneHasBody ? &fixed : nullptr);
    zone->size = {100, 100};
    zone->isTrigger = true;
    auto* mover = Make<CircleCollider2D>("Mover", {0, 0}, &kinematic);
    mover->radius = 20;
    auto* rb = mover->GetComponent<Rigidbody2D>();
    // Moves the body in one of the two ways under test and runs exactly one step, so each call
    // stands for one chance to send messages.
    auto moveTo = [&](float x) {
      if (c.moveByTransform) mover->transform()->SetPosition({x, 0, 0});
      else rb->MovePosition({x, 0});
      Steps(1);
    };
    // The zone covers x from 250 to 350 and the mover has radius 20. At 100 it reaches 120 and
    // touches nothing; at 300, 310 and 320 it is inside; at 600 it is clear again.
    moveTo(100);
    EXPECT_TRUE(CallLog().empty());
    moveTo(300);
    EXPECT_TRUE(mover->IsTouching(zone));
    moveTo(310);
    moveTo(320);
    moveTo(600);
    EXPECT_FALSE(mover->IsTouching(zone));
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"Zone.TriggerEnter:Mover", "Mover.TriggerEnter:Zone",
                                                   "Zone.TriggerExit:Mover", "Mover.TriggerExit:Zone"}));
    // The step that reports the enter counts no stay, so the positions 310 and 320 make two.
    EXPECT_EQ(zone->GetComponent<ContactLog>()->stays, 2);
    EXPECT_NEAR(mover->transform()->position().x, 600.0f, 1e-3f);
    Object::Destroy(zone->gameObject());
    Object::Destroy(mover->gameObject());
    // Runs a frame after the destruction, before the next case puts its own zone and mover in the
    // same places.
    Steps(1);
  }
}

TEST_F(PhysicsTest, CollisionReachesBothSidesWithTheOtherSideAndAnOutwardNormal) {
  RigidbodyType2D dynamic = RigidbodyType2D::Dynamic;
  Physics2D::SetGravity({0, -1000});
  auto* ground = Make<BoxCollider2D>("Ground", {0, 0});
  ground->size = {1000, 20};
  auto* ball = Make<CircleCollider2D>("Ball", {0, 100}, &dynamic);
  ball->radius = 20;
  ball->bounciness = 0.8f;
  // The ball has 70 units to fall until its lower edge meets the ground's top at y = 10, which
  // takes about 19 steps at this gravity. The loop stops at the first message, so the log holds
  // the enter pair and nothing later.
  for (int i = 0; i < 30 && CallLog().empty(); ++i) Steps(1);
  ASSERT_EQ(CallLog(), (std::vector<std::string>{"Ground.CollisionEnter:Ball", "Ball.CollisionEnter:Ground"}));
  const Collision2D& hit = ball->GetComponent<ContactLog>()->last;
  EXPECT_EQ(hit.collider, ground);
  EXPECT_EQ(hit.otherCollider, ball);
  EXPECT_EQ(hit.gameObject, ground->gameObject());
  // The ground is a bare collider, so there is no body to report.
  EXPECT_EQ(hit.rigidbody, nullptr);
  ASSERT_GT(hit.contactCount(), 0);
  EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-4f);  // away from the ground, towards the ball
  // Seen from the ball, the relative velocity is its own minus the ground's, so a falling ball
  // gives a negative y. The ground's copy of the contact has the normal turned round, as the next
  // check shows.
  EXPECT_LT(hit.relativeVelocity.y, -100.0f);
  EXPECT_NEAR(ground->GetComponent<ContactLog>()->last.GetContact(0).normal.y, -1.0f, 1e-4f);

  Steps(3);  // it bounces off
  EXPECT_GT(ball->GetComponent<Rigidbody2D>()->velocity().y, 0.0f);
  EXPECT_EQ(CallLog().back(), "Ball.CollisionExit:Ground");
}

// Destroys, deactivates or disables whatever touches it, and makes a new body, from inside the
// contact message.
class Wrecker : public Behaviour {
 public:
  enum class How { DestroyObject, Deactivate, DisableCollider, DestroyBody } how = How::DestroyObject;
  // Changes the world while contact messages are still being delivered: it takes the other side
  // apart in the chosen way and then adds a new body with a collider. The new body is put far away
  // at (5000, 5000) to keep it out of the contacts under test.
  void Hit(Collider2D* other) {
    switch (how) {
      case How::DestroyObject: Object::Destroy(other->gameObject()); break;
      case How::Deactivate: other->gameObject()->SetActive(false); break;
      case How::DisableCollider: other->SetEnabled(false); break;
      case How::DestroyBody: Object::Destroy(other->attachedRigidbody()); break;
    }
    auto* spawned = GameObject::Create("spawned")->AddComponent<Rigidbody2D>();
    spawned->gameObject()->AddComponent<CircleCollider2D>()->radius = 5;
    spawned->transform()->SetPosition({5000, 5000, 0});
  }
  void OnCollisionEnter2D(Collision2D* c) override { Hit(c->collider); }
  void OnTriggerEnter2D(Collider2D* other) override { Hit(other); }
};

TEST_F(PhysicsTest, HandlersThatTearDownBodiesAreSafe) {
  using How = Wrecker::How;
  for (How how : {How::DestroyObject, How::Deactivate, How::DisableCollider, How::DestroyBody}) {
    for (bool trigger : {false, true}) {
      // Gives each combination its own number from 0 to 7: DisableCollider with a trigger floor is
      // 2 * 2 + 1 = 5.
      SCOPED_TRACE(static_cast<int>(how) * 2 + trigger);
      Physics2D::SetGravity({0, -1000});
      auto* floor = Make<BoxCollider2D>("Floor", {0, 0}, nullptr, false);
      floor->size = {1000, 20};
      floor->isTrigger = trigger;
      // Floor and balls all carry a Wrecker, so a contact can tear down both of its sides.
      floor->gameObject()->AddComponent<Wrecker>()->how = how;
      // Several balls landing in the same step, each also logging, so that later messages in
      // the batch name bodies that earlier handlers took apart.
      std::vector<Ref<Collider2D>> balls;
      RigidbodyType2D dynamic = RigidbodyType2D::Dynamic;
      for (int i = 0; i < 4; ++i) {
        // The balls stand at x = -90, -30, 30 and 90. With radius 15 there are 30 units between
        // neighbours, so they touch the floor and not each other, and equal heights make them land
        // together.
        auto* ball = Make<CircleCollider2D>("Ball", {i * 60.0f - 90, 40}, &dynamic);
        ball->radius = 15;
        ball->gameObject()->AddComponent<Wrecker>()->how = how;
        balls.emplace_back(ball);
      }
      Steps(30);
      for (auto& ball : balls) {
        Collider2D* b = ball.get();
        if (how == How::DestroyObject) {
          EXPECT_EQ(b, nullptr);
          continue;
        }
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->IsTouching(floor));
        // Each way leaves its own trace: an inactive object, a disabled collider, or a collider
        // that has lost its body. In all three the ball must also have stopped touching the floor.
        const bool hit = how == How::Deactivate ? !b->gameObject()->activeSelf()
                         : how == How::DisableCollider ? !b->enabled()
                                                       : b->attachedRigidbody() == nullptr;
        EXPECT_TRUE(hit);
      }
      // Clears the floor, the balls and the spawned bodies before the next combination; the
      // argument takes in balls that were left inactive.
      for (auto* o : FindObjectsOfType<Transform>(true)) Object::Destroy(o->gameObject());
      Steps(1);
    }
  }
}

TEST_F(PhysicsTest, RaysStartingInsideAColliderHitItFirst) {
  auto* box = Make<BoxCollider2D>("box", {0, 0}, nullptr, false);
  box->size = {100, 100};
  auto* far = Make<CircleCollider2D>("far", {300, 0}, nullptr, false);
  far->radius = 50;
  auto* trigger = Make<BoxCollider2D>("trigger", {150, 0}, nullptr, false);
  trigger->isTrigger = true;
  trigger->size = {10, 400};
  struct Case {
    Vector2 origin, direction;
    float distance;
    std::vector<Collider2D*> hits;
    std::vector<float> distances;
  } cases[] = {
      {{10, 10}, {1, 0}, Mathf::Infinity, {box, trigger, far}, {0, 135, 241.01f}},
      {{10, 10}, {1, 0}, 200, {box, trigger}, {0, 135}},
      {{10, 10}, {-1, 0}, Mathf::Infinity, {box}, {0}},
      {{10, 10}, {0, 0}, 0, {box}, {0}},        // a probe of zero length
      {{-200, 0}, {1, 0}, Mathf::Infinity, {box, trigger, far}, {150, 345, 450}},
      {{-200, 0}, {-1, 0}, Mathf::Infinity, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.origin.x << "," << c.origin.y << " towards " << c.direction.x);
    auto hits = Physics2D::RaycastAll(c.origin, c.direction, c.distance);
    ASSERT_EQ(hits.size(), c.hits.size());
    for (size_t i = 0; i < hits.size(); ++i) {
      EXPECT_EQ(hits[i].collider, c.hits[i]);
      EXPECT_NEAR(hits[i].distance, c.distances[i], 0.05f);
    }
    RaycastHit2D first = Physics2D::Raycast(c.origin, c.direction, c.distance);
    // The single ray must agree with the first entry of the full list, and it has a null collider
    // when that list is empty.
    EXPECT_EQ(first.collider, c.hits.empty() ? nullptr : c.hits[0]);
  }
  RaycastHit2D inside = Physics2D::Raycast({10, 10}, {0, 1});
  EXPECT_EQ(inside.point, (Vector2{10, 10}));
  // There is no surface at the start point, so the hit reports the origin itself and a normal
  // pointing back against the ray.
  EXPECT_EQ(inside.normal, (Vector2{0, -1}));

  trigger->gameObject()->layer = 2;  // ignored by default, found when asked for
  EXPECT_EQ(Physics2D::RaycastAll({-200, 0}, {1, 0}).size(), 2u);
  EXPECT_EQ(Physics2D::RaycastAll({-200, 0}, {1, 0}, Mathf::Infinity, Physics2D::AllLayers).size(), 3u);
}

// No step runs in this test: the queries have to take up points, sizes, scale and the enabled flag
// as they were just set.
TEST_F(PhysicsTest, ShapesAnswerPointAndCircleQueries) {
  auto* poly = Make<PolygonCollider2D>("L", {0, 0}, nullptr, false);  // concave: split into triangles
  poly->points = {{0, 0}, {100, 0}, {100, 30}, {30, 30}, {30, 100}, {0, 100}};
  auto* capsule = Make<CapsuleCollider2D>("capsule", {500, 0}, nullptr, false);
  capsule->size = {40, 200};
  auto* edge = Make<EdgeCollider2D>("edge", {0, -300}, nullptr, false);
  edge->points = {{-100, 0}, {100, 0}};
  auto* scaled = Make<BoxCollider2D>("scaled", {-500, 0}, nullptr, false);
  scaled->transform()->SetLocalScale({2, 3, 1});
  scaled->offset = {10, 0};

  struct Case {
    Vector2 point;
    // (80, 80) is in the bounding box of the L but in neither arm. The capsule's lower cap is
    // centred on (500, -80) with radius 20, and (515, -95) is 21.2 away from it. An edge has no
    // area, so even a point on it finds nothing. The scaled box is centred on x = -500 + 2 * 10 =
    // -480, because the offset scales too, and reaches 1.5 up: 1.4 is inside, 1.6 is not.
    Collider2D* expected;
  } cases[] = {{{10, 90}, poly},      {{90, 10}, poly},     {{80, 80}, nullptr},   {{500, 95}, capsule},
               {{515, -95}, nullptr}, {{0, -300}, nullptr}, {{-479.5f, 1.4f}, scaled}, {{-479.5f, 1.6f}, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    EXPECT_EQ(Physics2D::OverlapPoint(c.point), c.expected);
  }
  EXPECT_EQ(Physics2D::OverlapCircle({0, -310}, 15), edge);
  EXPECT_EQ(Physics2D::Raycast({0, -200}, {0, -1}).collider, edge);
  // The circle reaches from x = -200 to 800, which takes in the L, the capsule and the edge but
  // not the scaled box near -480.
  EXPECT_EQ(Physics2D::OverlapCircleAll({300, 0}, 500).size(), 3u);
  Rect b = scaled->bounds();
  EXPECT_NEAR(b.xMin(), -481.0f, 1e-3f);
  EXPECT_NEAR(b.height, 3.0f, 1e-3f);

  scaled->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({-480, 0}), nullptr);
}

TEST_F(PhysicsTest, TriggerFlagAndBodyTypeSwitchAtTheNextStep) {
  Physics2D::SetGravity({0, -1000});
  auto* floor = Make<BoxCollider2D>("Floor", {0, 0});
  floor->size = {1000, 20};
  RigidbodyType2D dynamic = RigidbodyType2D::Dynamic;
  auto* box = Make<BoxCollider2D>("Box", {0, 50}, &dynamic);
  box->size = {40, 40};
  auto* rb = box->GetComponent<Rigidbody2D>();
  Steps(40);
  // The floor's top at 10 plus half the box's height gives 30; the skins add the other 2.
  EXPECT_NEAR(box->transform()->position().y, 32.0f, 0.5f);  // on the floor, two polygon skins up
  EXPECT_TRUE(box->IsTouching(floor));

  CallLog().clear();
  floor->isTrigger = true;  // it now lets the box through
  Steps(10);
  EXPECT_LT(box->transform()->position().y, 20.0f);
  // The solid contact has to end before the trigger contact begins, so the exit is the first
  // message after the log was cleared.
  EXPECT_EQ(CallLog().front(), "Floor.CollisionExit:Box");
  EXPECT_NE(std::find(CallLog().begin(), CallLog().end(), "Box.TriggerEnter:Floor"), CallLog().end());

  rb->bodyType = RigidbodyType2D::Static;
  // Read before any step has run with the new type. The box was falling, so an unchanged position
  // and a zero velocity show that the switch also stops its motion.
  Vector2 held = rb->position();
  Steps(10);
  EXPECT_EQ(rb->position(), held);
  EXPECT_EQ(rb->velocity(), Vector2::zero());
}

}  // namespace

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Template.h"
#include "engine/physics/PhysicsComponents.h"

namespace {
TEST_F(PhysicsTest, AuthoredBodiesLoadFromATemplateAndBounce) {
  // The component types must be registered before the template that names them is turned into
  // objects.
  RegisterPhysicsComponents(ComponentRegistry::Instance());
  const char* json = R"({
    "format": 1,
    "root": {"name": "Demo", "children": [
      {"name": "Floor", "components": [{"type": "BoxCollider2D", "fields": {"size": [1000, 20]}}]},
      {"name": "Ball", "transform": {"position": [0, 300, 0]}, "components": [
        {"type": "Rigidbody2D", "fields": {"bodyType": "Dynamic", "gravityScale": 100, "angularDrag": 0}},
        {"type": "CircleCollider2D", "fields": {"radius": 20, "bounciness": 0.9}}]}
    ]}
  })";
  std::string error;
  auto tpl = ParseTemplate("Scenes/PhysicsDemo.json", json, error);
  ASSERT_TRUE(tpl) << error;
  GameObject* demo = Instantiate(*tpl);
  auto* ball = demo->transform()->Find("Ball")->GetComponent<Rigidbody2D>();
  ASSERT_NE(ball, nullptr);
  EXPECT_FLOAT_EQ(ball->gravityScale, 100.0f);
  float lowest = 1e9f, apexAfterBounce = -1e9f;
  bool bounced = false;
  // These 150 steps cover 3 seconds. At 100 * 9.81 units per second squared the drop of 270 units
  // takes about 37 steps and the way back up about 33, so the first bounce fits in completely.
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    float y = ball->transform()->position().y;
    lowest = std::min(lowest, y);
    bounced = bounced || ball->velocity().y > 0;
    // Heights count from the first upward velocity on; otherwise the start at 300 would pass for
    // the apex. Restitution 0.9 keeps 0.81 of the drop height, so about 30 + 219 = 249 is
    // expected, well over the limit of 150.
    if (bounced) apexAfterBounce = std::max(apexAfterBounce, y);
  }
  EXPECT_NEAR(lowest, 30.0f, 3.0f);  // never through the floor
  EXPECT_TRUE(bounced);
  EXPECT_GT(apexAfterBounce, 150.0f);  // restitution 0.9 brings it most of the way back up
}
}  // namespace
