/*
 * Runs a Box2D world as the 2D physics of a World, converting units to metres and degrees to
 * radians on the way in and back on the way out. Sync mirrors registered bodies and colliders into
 * Box2D, before a step and before queries, by comparing them with what was last applied. A step
 * then simulates, writes positions back to the transforms and looks for trigger pairs that Box2D
 * does not report. Contacts are just booked in pairs_ and messages_ along the way; Deliver calls
 * game code last, when Box2D is no longer locked and handlers may change components.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <box2d/box2d.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
// A transform counts as moved by code when it is this far from where the physics left it;
// round trips through the parent chain and Euler angles stay well below.
constexpr float kMovedUnits = 1e-4f;
constexpr float kMovedDegrees = 1e-3f;
// Shapes are rebuilt when a coordinate (in metres) changes by more than this.
constexpr float kShapeTolerance = 1e-6f;
// Box2D refuses polygons below this area (m²) and welds points closer than half a slop.
constexpr float kMinArea = 1e-5f;
// A full slop is twice Box2D's own weld distance, so neighbouring points that survive Weld are not
// merged again by b2PolygonShape::Set.
constexpr float kMinEdge = b2_linearSlop;
constexpr float kLongestRay = 1e6f;  // units: what an infinite ray is cut to

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Positive when o, a, b turn left: (0,0), (1,0), (0,1) gives 1. Zero means the three are in line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum, positive for counter-clockwise rings: the unit square gives 1, the same square
// walked clockwise -1. An empty list gives 0.
float SignedArea(const std::vector<Vector2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vector2 &u = p[i], &v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a * 0.5f;
}

// Drops points closer than kMinEdge to the previous kept one (and, for a closed ring, to the first).
std::vector<Vector2> Weld(const std::vector<Vector2>& in, bool closed) {
  std::vector<Vector2> out;
  // Distance is measured from the last kept point, not the last input, so small steps add up: with
  // a limit of 5 mm, points at 0, 3 and 6 mm keep 0 and 6.
  for (Vector2 p : in)
    if (out.empty() || (p - out.back()).magnitude() > kMinEdge) out.push_back(p);
  if (closed)
    while (out.size() > 1 && (out.back() - out.front()).magnitude() <= kMinEdge) out.pop_back();
  return out;
}

bool IsConvex(const std::vector<Vector2>& p) {  // counter-clockwise input
  // A cross product of zero passes, so points in the middle of a straight side do not make a ring
  // concave.
  for (size_t i = 0; i < p.size(); ++i)
    if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
  return true;
}

// Needs a, b, c counter-clockwise. The border counts as inside, so a vertex lying on an edge of a
// candidate ear blocks it.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a simple counter-clockwise polygon; a self-intersecting one yields what could be
// clipped before it got stuck.
std::vector<std::vector<Vector2>> Triangulate(std::vector<Vector2> p) {
  std::vector<std::vector<Vector2>> out;
  // Each round cuts one corner off, so n points end as n - 2 triangles: a pentagon loses two ears
  // and the remaining triangle is the third.
  while (p.size() > 3) {
    bool clipped = false;
    for (size_t i = 0; i < p.size() && !clipped; ++i) {
      // Adding the size before subtracting keeps the unsigned index from wrapping: for i = 0 of 5
      // points the previous one is 4.
      size_t ia = (i + p.size() - 1) % p.size(), ic = (i + 1) % p.size();
      Vector2 a = p[ia], b = p[i], c = p[ic];
      // A reflex or flat corner is no ear.
      if (Cross(a, b, c) <= 0) continue;
      bool empty = true;
      // Another vertex inside the triangle means that the cut from a to c would leave the polygon
      // or cross its outline.
      for (size_t j = 0; j < p.size() && empty; ++j)
        if (j != ia && j != i && j != ic && InTriangle(p[j], a, b, c)) empty = false;
      if (!empty) continue;
      out.push_back({a, b, c});
      // Only the tip goes; a and c become neighbours and the search starts again from the first
      // point.
      p.erase(p.begin() + static_cast<long>(i));
      clipped = true;
    }
    // Without an ear the polygon can no longer shrink, and the loop would never end.
    if (!clipped) return out;
  }
  out.push_back(p);
  return out;
}

bool Moved(Vector2 a, Vector2 b, float angleA, float angleB) {
  return (a - b).sqrMagnitude() > kMovedUnits * kMovedUnits || std::fabs(Mathf::DeltaAngle(angleA, angleB)) > kMovedDegrees;
}

// Collects candidates, not hits: Box2D compares enlarged bounding boxes, and reports a chain once
// for each segment it finds. Callers must test the real shapes and filter duplicates.
struct FixtureQuery : b2QueryCallback {
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
};

Vector2 Rotate(Vector2 p, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}
}  // namespace

// Box2D calls this during the step (and when fixtures go away outside it); it only books pairs.
class PhysicsWorld2D::Listener : public b2ContactListener {
 public:
  explicit Listener(PhysicsWorld2D& physics) : physics_(physics) {}
  void BeginContact(b2Contact* contact) override {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    // One sensor is enough to make the whole pair a trigger pair, which carries no contact points
    // or velocities.
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    Message enter{trigger ? MessageKind::TriggerEnter : MessageKind::CollisionEnter, a, b, {}, {}, {}};
    if (!trigger) {
      b2WorldManifold wm;
      contact->GetWorldManifold(&wm);
      // Only the first pointCount entries of the world manifold are filled in.
      const int count = contact->GetManifold()->pointCount;
      for (int i = 0; i < count; ++i)
        enter.contacts.push_back({{physics_.ToUnits(wm.points[i].x), physics_.ToUnits(wm.points[i].y)},
                                  {wm.normal.x, wm.normal.y}});
      // Both velocities are taken at the same point, so the spin of each body is included. Without
      // a contact point, the centre of mass of body A stands in.
      b2Vec2 at = count > 0 ? wm.points[0] : fa->GetBody()->GetWorldCenter();
      b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(at);
      b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(at);
      enter.velocityA = {physics_.ToUnits(va.x), physics_.ToUnits(va.y)};
      enter.velocityB = {physics_.ToUnits(vb.x), physics_.ToUnits(vb.y)};
    }
    // BeginPair drops the message again when the two colliders already touch through other
    // fixtures.
    physics_.BeginPair(a, b, trigger, std::move(enter));
  }
  void EndContact(b2Contact* contact) override {
    physics_.EndPair(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
  }

 private:
  PhysicsWorld2D& physics_;
};

PhysicsWorld2D::PhysicsWorld2D(float unitsPerMeter)
    : unitsPerMeter_(unitsPerMeter > 0 ? unitsPerMeter : 100.0f),
      world_(std::make_unique<b2World>(b2Vec2{0, 0})),
      listener_(std::make_unique<Listener>(*this)) {
  world_->SetContactListener(listener_.get());
  // The Box2D world was created with zero gravity; this hands it the member's initial value in
  // metres.
  SetGravity(gravity_);
}

PhysicsWorld2D::~PhysicsWorld2D() {
  // Components normally leave before the world's systems go; any still here lose their body now.
  for (Collider2D* c : colliders_) {
    // Only the pointers are cleared, since the Box2D world frees its own bodies and fixtures when
    // it is destroyed.
    c->fixtures_.clear();
    c->ownBody_ = c->fixtureBody_ = nullptr;
    c->physics_ = nullptr;
  }
  for (Rigidbody2D* rb : bodies_) {
    rb->body_ = nullptr;
    rb->physics_ = nullptr;
  }
  world_->SetContactListener(nullptr);
}

// The first call in a World creates its physics and hands ownership to that World, so the
// reference must not outlive it.
PhysicsWorld2D& PhysicsWorld2D::Current() {
  World& world = World::Current();
  if (auto* physics = world.GetSystem<PhysicsWorld2D>()) return *physics;
  return *world.AddSystem(std::make_unique<PhysicsWorld2D>());
}

void PhysicsWorld2D::SetGravity(Vector2 g) {
  gravity_ = g;
  world_->SetGravity({ToMeters(g.x), ToMeters(g.y)});
}

// ---- bodies and fixtures ----

b2Body* PhysicsWorld2D::CreateBody(Vector2 position, float angle, int type) {
  b2BodyDef def;
  def.type = static_cast<b2BodyType>(type);
  def.position = {ToMeters(position.x), ToMeters(position.y)};
  def.angle = angle * Mathf::Deg2Rad;
  return world_->CreateBody(&def);
}

// Accepts null. Destroying a body frees its fixtures as well, so callers run DestroyFixtures on
// the colliders attached to it first; otherwise fixtures_ would point to freed memory.
void PhysicsWorld2D::DestroyBody(b2Body* body) {
  if (body) world_->DestroyBody(body);
}

void PhysicsWorld2D::DestroyFixtures(Collider2D* c) {
  if (c->fixtureBody_)
    for (b2Fixture* f : c->fixtures_) c->fixtureBody_->DestroyFixture(f);  // ends its contacts
  c->fixtures_.clear();
  c->fixtureBody_ = nullptr;
  // An empty key never matches in SameShape, so the next SyncCollider builds the fixtures anew.
  c->builtKey_.clear();
}

void PhysicsWorld2D::Register(Rigidbody2D* rb) {
  Transform* t = rb->transform();
  rb->syncedPosition_ = t->position();
  rb->syncedAngle_ = t->eulerAngles().z;
  rb->body_ = CreateBody(rb->syncedPosition_, rb->syncedAngle_, static_cast<int>(b2_dynamicBody));
  // The applied fields describe a newly created body: dynamic, gravity scale 1, no damping,
  // enabled, free to rotate. They must match CreateBody's result, because they stand for what
  // Box2D has now. A mass of -1 is one no body has.
  rb->appliedType_ = RigidbodyType2D::Dynamic;
  rb->appliedMass_ = -1;
  rb->appliedGravityScale_ = 1;
  rb->appliedDrag_ = rb->appliedAngularDrag_ = 0;
  rb->appliedSimulated_ = true;
  rb->appliedFreeze_ = false;
  rb->movePending_ = rb->rotatePending_ = false;
  bodies_.push_back(rb);
  rb->Apply();
}

void PhysicsWorld2D::Unregister(Rigidbody2D* rb) {
  auto it = std::find(bodies_.begin(), bodies_.end(), rb);
  // A body that is not registered, or no longer, is left alone, so a second call does nothing.
  if (it == bodies_.end()) return;
  bodies_.erase(it);
  for (Collider2D* c : colliders_) {
    // Must come before DestroyBody below, while the fixtures still exist. The colliders stay
    // registered and find a new body at the next sync.
    if (c->fixtureBody_ == rb->body_) DestroyFixtures(c);
    if (c->owner_ == rb) c->owner_ = nullptr;
  }
  DestroyBody(rb->body_);
  rb->body_ = nullptr;
}

void PhysicsWorld2D::Register(Collider2D* c) {
  // The counter only rises, so a collider that registers again moves behind the others in query
  // results and message order.
  c->order_ = nextOrder_++;
  colliders_.push_back(c);
  // Builds the fixtures right away instead of waiting for the next sync.
  SyncCollider(c);
}

void PhysicsWorld2D::Unregister(Collider2D* c) {
  auto it = std::find(colliders_.begin(), colliders_.end(), c);
  if (it == colliders_.end()) return;
  colliders_.erase(it);
  DestroyFixtures(c);
  DestroyBody(c->ownBody_);
  c->ownBody_ = nullptr;
  // The body has just lost fixtures, so its mass and inertia no longer fit.
  if (c->owner_ && c->owner_->body_) c->owner_->massDirty_ = true;
  c->owner_ = nullptr;
}

void PhysicsWorld2D::ApplyMass(const Rigidbody2D* rb) {
  b2Body* body = rb->body_;
  // Computes mass, centre and inertia from the fixtures' densities. With useAutoMass that is the
  // final result; otherwise it is the basis that is scaled below.
  body->ResetMassData();
  if (rb->useAutoMass || body->GetType() != b2_dynamicBody) return;
  b2MassData md;
  body->GetMassData(&md);
  // Box2D replaces a mass of zero or less with 1 kg, so a tiny positive one is used instead.
  const float mass = rb->mass > 0 ? rb->mass : 1e-4f;
  if (md.mass > 0 && body->GetFixtureList()) {
    // For an unchanged shape, inertia grows in step with mass: fixtures weighing 2 kg on a body
    // set to 6 kg triple it.
    md.I *= mass / md.mass;
  } else {
    // Nothing with mass to derive a distribution from: the weight sits at the body's origin, and
    // with zero inertia torques do not turn it.
    md.center.SetZero();
    md.I = 0;
  }
  md.mass = mass;
  body->SetMassData(&md);
}

// ---- sync ----

void PhysicsWorld2D::Sync() {
  // Bodies go first so that colliders attach to bodies that are already up to date. SyncCollider
  // may then set massDirty_, which is why Apply runs again at the end.
  for (Rigidbody2D* rb : bodies_) SyncBody(rb);
  for (Collider2D* c : colliders_) SyncCollider(c);
  for (Rigidbody2D* rb : bodies_) rb->Apply();  // masses of bodies whose shapes changed
}

void PhysicsWorld2D::SyncBody(Rigidbody2D* rb) {
  rb->Apply();
  Transform* t = rb->transform();
  Vector2 p = t->position();
  float angle = t->eulerAngles().z;
  // The comparison is with the pose last exchanged with Box2D, so movement written by WriteBack is
  // not mistaken for a move by game code and sent back.
  if (!Moved(p, rb->syncedPosition_, angle, rb->syncedAngle_)) return;
  rb->body_->SetTransform({ToMeters(p.x), ToMeters(p.y)}, angle * Mathf::Deg2Rad);
  // SetTransform does not wake a sleeping body, which would otherwise hang in the air at its new
  // place.
  rb->body_->SetAwake(true);
  rb->syncedPosition_ = p;
  rb->syncedAngle_ = angle;
}

// A collider's shapes follow its transform and authored fields: find the body they hang on,
// describe them in that body's frame, and rebuild the fixtures only when that description moved.
void PhysicsWorld2D::SyncCollider(Collider2D* c) {
  Rigidbody2D* rb = c->attachedRigidbody();
  if (rb && !rb->body_) rb = nullptr;  // a disabled body: the collider stands alone meanwhile
  b2Body* target = AttachCollider(c, rb);
  std::vector<float> key = ShapeKey(c, rb);
  // AttachCollider must run before this test: when the body changes it clears builtKey_, which
  // forces a rebuild even if the numbers are the same.
  if (SameShape(key, c->builtKey_)) return;
  DestroyFixtures(c);
  BuildFixtures(c, target, key);
  if (rb) rb->massDirty_ = true;
}

// The body for the collider's fixtures: its rigid body's, or else a static body of its own,
// made or moved to the collider's transform. Fixtures left on another body are dropped, and a
// rigid body that loses the collider recomputes its mass.
b2Body* PhysicsWorld2D::AttachCollider(Collider2D* c, Rigidbody2D* rb) {
  Transform* t = c->transform();
  const Vector2 position = t->position();
  const float angle = t->eulerAngles().z;
  b2Body* target;
  if (rb) {
    // The collider stood alone until now. Its fixtures hang on the static body, so they go first.
    if (c->ownBody_) {
      DestroyFixtures(c);
      DestroyBody(c->ownBody_);
      c->ownBody_ = nullptr;
    }
    target = rb->body_;
  } else {
    if (!c->ownBody_) {
      DestroyFixtures(c);
      c->ownBody_ = CreateBody(position, angle, static_cast<int>(b2_staticBody));
      c->syncedPosition_ = position;
      c->syncedAngle_ = angle;
    } else if (Moved(position, c->syncedPosition_, angle, c->syncedAngle_)) {
      // The key of a lone collider is relative to this body, so a move or turn changes just the
      // body and the fixtures are kept.
      c->ownBody_->SetTransform({ToMeters(position.x), ToMeters(position.y)}, angle * Mathf::Deg2Rad);
      c->syncedPosition_ = position;
      c->syncedAngle_ = angle;
    }
    target = c->ownBody_;
  }
  if (rb != c->owner_ && c->owner_) {
    // The former owner may be gone already. Its pointer is therefore only compared with the
    // registered bodies and used once it is found among them.
    for (Rigidbody2D* old : bodies_)
      if (old == c->owner_) old->massDirty_ = true;
  }
  c->owner_ = rb;
  if (target != c->fixtureBody_) DestroyFixtures(c);
  return target;
}

// The collider's material and shapes in the body's frame, in metres, as one list of numbers
// (BuildFixtures reads it back). A collider on the body's own object shares its frame; one on a
// child goes through world space.
std::vector<float> PhysicsWorld2D::ShapeKey(Collider2D* c, Rigidbody2D* rb) const {
  Transform* t = c->transform();
  const Vector2 position = t->position();
  const float angle = t->eulerAngles().z;
  Vector3 scale = t->lossyScale();
  std::vector<Collider2D::Shape> shapes;
  c->GetShapes(shapes, {scale.x, scale.y});
  // A lone collider counts as sharing the frame because its static body sits at its own transform.
  const bool sameFrame = !rb || rb->gameObject() == c->gameObject();
  Vector2 bodyPosition;
  float bodyAngle = 0;
  if (!sameFrame) {
    bodyPosition = rb->transform()->position();
    bodyAngle = rb->transform()->eulerAngles().z * Mathf::Deg2Rad;
  }
  auto toBody = [&](Vector2 p) {
    // Local to world, then into the body's frame. Without rotation, point (0.5, 0) of a child at
    // (3, 0) on a body at (1, 0) becomes (2.5, 0).
    if (!sameFrame) p = Rotate(position + Rotate(p, angle * Mathf::Deg2Rad) - bodyPosition, -bodyAngle);
    return Vector2{ToMeters(p.x), ToMeters(p.y)};
  };
  // These four numbers come first so that a change of material alone also triggers a rebuild.
  // BuildFixtures skips them and reads the collider's fields instead.
  std::vector<float> key{c->isTrigger ? 1.0f : 0.0f, c->friction, c->bounciness, c->density};
  for (const Collider2D::Shape& s : shapes) {
    key.push_back(static_cast<float>(s.kind));
    // Each shape is kind, point count and data: three numbers for a circle, two per point
    // otherwise. A box makes 4 + 2 + 8 = 14 numbers. A circle must leave its points empty, since
    // the reader steps over just those three.
    key.push_back(static_cast<float>(s.points.size()));
    if (s.kind == Collider2D::Shape::Circle) {
      Vector2 center = toBody(s.center);
      key.insert(key.end(), {center.x, center.y, ToMeters(s.radius)});
    }
    for (Vector2 p : s.points) {
      Vector2 q = toBody(p);
      key.insert(key.end(), {q.x, q.y});
    }
  }
  return key;
}

// Within kShapeTolerance everywhere: the fixtures built from `built` still fit.
bool PhysicsWorld2D::SameShape(const std::vector<float>& key, const std::vector<float>& built) {
  // An empty list means nothing is built. Otherwise the comparison is with the key of the last
  // build rather than the last sync, so slow drift adds up until it passes the tolerance.
  if (built.empty() || key.size() != built.size()) return false;
  for (size_t i = 0; i < key.size(); ++i)
    if (std::fabs(key[i] - built[i]) > kShapeTolerance) return false;
  return true;
}

// Reads the shapes back out of the key made by ShapeKey.
void PhysicsWorld2D::BuildFixtures(Collider2D* c, b2Body* body, const std::vector<float>& key) {
  c->fixtureBody_ = body;
  // Stored even if no shape below is large enough for a fixture, so a degenerate collider is not
  // tried again at each sync.
  c->builtKey_ = key;
  b2FixtureDef def;
  def.isSensor = c->isTrigger;
  def.friction = c->friction;
  def.restitution = c->bounciness;
  // A square metre holds unitsPerMeter_ squared square units: at 100 units per metre, a density of
  // 1 becomes 10,000.
  def.density = c->density * unitsPerMeter_ * unitsPerMeter_;  // per unit² to per m²
  // The way back from a fixture to its collider, read by ColliderOf in callbacks and queries.
  def.userData.pointer = reinterpret_cast<uintptr_t>(c);
  auto add = [&](const b2Shape& shape) {
    def.shape = &shape;
    // CreateFixture copies the shape, so passing a local one is fine.
    c->fixtures_.push_back(body->CreateFixture(&def));
  };
  auto addPolygon = [&](std::vector<Vector2> ring) {
    ring = Weld(ring, true);
    // A ring that collapsed to a line or a speck gets no fixture.
    if (ring.size() < 3 || std::fabs(SignedArea(ring)) < kMinArea) return;
    // IsConvex and Triangulate both expect counter-clockwise order.
    if (SignedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    std::vector<std::vector<Vector2>> parts;
    // A convex ring within Box2D's vertex limit stays whole; anything else is cut up. With the
    // usual limit of 8, a convex ring of 10 points becomes 8 triangles.
    if (ring.size() <= b2_maxPolygonVertices && IsConvex(ring)) parts.push_back(ring);
    else parts = Triangulate(ring);
    for (const auto& part : parts) {
      // Cutting can leave slivers even when the whole ring is large enough.
      if (std::fabs(SignedArea(part)) < kMinArea) continue;
      b2Vec2 v[b2_maxPolygonVertices];
      for (size_t i = 0; i < part.size(); ++i) v[i] = {part[i].x, part[i].y};
      b2PolygonShape polygon;
      polygon.Set(v, static_cast<int32>(part.size()));
      add(polygon);
    }
  };
  // Starts behind the four material numbers; each pass leaves i at the kind of the next shape.
  size_t i = 4;
  while (i < key.size()) {
    const auto kind = static_cast<Collider2D::Shape::Kind>(static_cast<int>(key[i]));
    const size_t count = static_cast<size_t>(key[i + 1]);
    i += 2;
    if (kind == Collider2D::Shape::Circle) {
      b2CircleShape circle;
      circle.m_p = {key[i], key[i + 1]};
      circle.m_radius = key[i + 2];
      i += 3;
      if (circle.m_radius > kMinEdge * 0.5f) add(circle);
      continue;
    }
    std::vector<Vector2> points;
    for (size_t k = 0; k < count; ++k, i += 2) points.push_back({key[i], key[i + 1]});
    if (kind == Collider2D::Shape::Polygon) {
      addPolygon(std::move(points));
    } else {
      points = Weld(points, false);
      if (points.size() < 2) continue;
      std::vector<b2Vec2> v;
      for (Vector2 p : points) v.push_back({p.x, p.y});
      // Chains need a neighbour point beyond each end. Extending the end segments straight on adds
      // no corner there: a chain from (0,0) to (1,0) gets (-1,0) and (2,0).
      b2Vec2 before = v[0] + (v[0] - v[1]);
      b2Vec2 after = v.back() + (v.back() - v[v.size() - 2]);
      b2ChainShape chain;
      chain.CreateChain(v.data(), static_cast<int32>(v.size()), before, after);
      add(chain);
    }
  }
}

// ---- the step ----

void PhysicsWorld2D::PhysicsStep(float dt) {
  // Also keeps the divisions by dt below valid.
  if (dt <= 0) return;
  Sync();
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    if (rb->movePending_) {
      rb->savedVelocity_ = {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
      b2Vec2 target{ToMeters(rb->moveTarget_.x), ToMeters(rb->moveTarget_.y)};
      // A static body does not move by velocity, so it is placed directly and the request is
      // finished before the step.
      if (body->GetType() == b2_staticBody) {
        body->SetTransform(target, body->GetAngle());
        rb->movePending_ = false;
      } else {
        // The velocity that covers the distance in exactly this step, so the body meets obstacles
        // on its way instead of jumping: 0.5 m in 0.02 s is 25 m/s. The saved velocity returns
        // after the step.
        body->SetLinearVelocity((1.0f / dt) * (target - body->GetPosition()));
        body->SetAwake(true);
      }
    }
    if (rb->rotatePending_) {
      rb->savedAngular_ = body->GetAngularVelocity();
      float target = rb->rotateTarget_ * Mathf::Deg2Rad;
      if (body->GetType() == b2_staticBody) {
        body->SetTransform(body->GetPosition(), target);
        rb->rotatePending_ = false;
      } else {
        body->SetAngularVelocity((target - body->GetAngle()) / dt);
        body->SetAwake(true);
      }
    }
  }
  // Raised before the step so that pairs beginning in it carry its number: a trigger entered in
  // step 7 gets its first stay message in step 8.
  ++stepIndex_;
  world_->Step(dt, velocityIterations, positionIterations);
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    const bool kinematic = body->GetType() == b2_kinematicBody;
    if (rb->movePending_) {
      // Removes the rounding error of moving by velocity. A dynamic body is left where contacts
      // stopped it.
      if (kinematic) body->SetTransform({ToMeters(rb->moveTarget_.x), ToMeters(rb->moveTarget_.y)}, body->GetAngle());
      body->SetLinearVelocity({rb->savedVelocity_.x, rb->savedVelocity_.y});
      rb->movePending_ = false;
    }
    if (rb->rotatePending_) {
      if (kinematic) body->SetTransform(body->GetPosition(), rb->rotateTarget_ * Mathf::Deg2Rad);
      body->SetAngularVelocity(rb->savedAngular_);
      rb->rotatePending_ = false;
    }
  }
  // Transforms are updated first so that handlers see the new positions. Deliver comes last
  // because handlers may add or remove bodies and colliders, and the loops above must be over by
  // then.
  WriteBack();
  FindManualOverlaps();
  QueueStays();
  Deliver();
}

void PhysicsWorld2D::WriteBack() {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
    Vector2 p{ToUnits(body->GetPosition().x), ToUnits(body->GetPosition().y)};
    float angle = Mathf::WrapAngle(body->GetAngle() * Mathf::Rad2Deg);
    // Bodies at rest leave their transform untouched.
    if (!Moved(p, rb->syncedPosition_, angle, rb->syncedAngle_)) continue;
    Transform* t = rb->transform();
    if (std::fabs(Mathf::DeltaAngle(angle, rb->syncedAngle_)) > 0) {
      // Physics owns just the z angle and, below, x and y of the position; tilt and depth keep
      // their values.
      Vector3 e = t->eulerAngles();
      t->SetEulerAngles({e.x, e.y, angle});
    }
    t->SetPosition({p.x, p.y, t->position().z});
    // Recorded as the exchanged pose, so that the next SyncBody sees no move.
    rb->syncedPosition_ = p;
    rb->syncedAngle_ = angle;
  }
}

// Box2D pairs nothing between two bodies that are not dynamic; triggers on kinematic or static
// rigid bodies still have to see what they overlap.
void PhysicsWorld2D::FindManualOverlaps() {
  std::set<PairKey> overlapping;
  std::vector<std::pair<Collider2D*, Collider2D*>> fresh;
  for (Collider2D* c : colliders_) {
    Rigidbody2D* rb = c->owner_;
    if (!rb || rb->body_->GetType() == b2_dynamicBody || !rb->body_->IsEnabled()) continue;
    for (b2Fixture* f : c->fixtures_) {
      // A chain has one child per segment, each with its own bounding box; other shapes have one
      // child.
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        FixtureQuery query;
        world_->QueryAABB(&query, f->GetAABB(child));
        for (b2Fixture* g : query.found) {
          Collider2D* o = ColliderOf(g);
          // Pairs with a dynamic body are left to Box2D, whose callbacks already report them.
          if (o == c || g->GetBody() == f->GetBody() || g->GetBody()->GetType() == b2_dynamicBody) continue;
          if (!f->IsSensor() && !g->IsSensor()) continue;
          PairKey key = KeyOf(c, o);
          // The key ignores order, so a pair met from both sides or through several fixtures is
          // booked once.
          if (overlapping.count(key)) continue;
          bool touching = false;
          for (int32 other = 0; other < g->GetShape()->GetChildCount() && !touching; ++other)
            touching = b2TestOverlap(f->GetShape(), child, g->GetShape(), other, f->GetBody()->GetTransform(),
                                     g->GetBody()->GetTransform());
          if (!touching) continue;
          overlapping.insert(key);
          fresh.emplace_back(c, o);
        }
      }
    }
  }
  for (auto [a, b] : fresh) {
    Pair& p = pairs_[KeyOf(a, b)];
    if (p.manual) continue;
    p.manual = true;
    // A pair already open through Box2D contacts has had its enter message.
    if (p.contacts > 0) continue;
    p.a = a;
    p.b = b;
    p.trigger = true;
    p.enteredStep = stepIndex_;
    messages_.push_back({MessageKind::TriggerEnter, a, b, {}, {}, {}});
  }
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& p = it->second;
    if (p.manual && !overlapping.count(it->first)) {
      p.manual = false;
      // While contacts remain, the pair stays open and EndPair will send the exit.
      if (p.contacts <= 0) {
        messages_.push_back({MessageKind::TriggerExit, p.a, p.b, {}, {}, {}});
        it = pairs_.erase(it);
        continue;
      }
    }
    ++it;
  }
}

void PhysicsWorld2D::QueueStays() {
  // Stay messages exist for triggers only, and not in the step in which the pair began.
  for (const auto& [key, p] : pairs_)
    if (p.trigger && p.enteredStep != stepIndex_) messages_.push_back({MessageKind::TriggerStay, p.a, p.b, {}, {}, {}});
}

void PhysicsWorld2D::BeginPair(Collider2D* a, Collider2D* b, bool trigger, Message enter) {
  Pair& p = pairs_[KeyOf(a, b)];
  // Contacts are counted per pair of fixtures, but messages go out per pair of colliders. A
  // concave polygon touching a box with three of its triangles counts to 3 and enters once; the
  // exit follows when the count is back at 0.
  const bool fresh = p.contacts == 0 && !p.manual;
  ++p.contacts;
  if (!fresh) return;
  p.a = a;
  p.b = b;
  p.trigger = trigger;
  p.enteredStep = stepIndex_;
  messages_.push_back(std::move(enter));
}

void PhysicsWorld2D::EndPair(Collider2D* a, Collider2D* b) {
  auto it = pairs_.find(KeyOf(a, b));
  if (it == pairs_.end()) return;
  Pair& p = it->second;
  // Still touching through another fixture, or held open by FindManualOverlaps.
  if (--p.contacts > 0 || p.manual) return;
  messages_.push_back({p.trigger ? MessageKind::TriggerExit : MessageKind::CollisionExit, p.a, p.b, {}, {}, {}});
  pairs_.erase(it);
}

PhysicsWorld2D::PairKey PhysicsWorld2D::KeyOf(const Collider2D* a, const Collider2D* b) {
  int x = a->GetInstanceID(), y = b->GetInstanceID();
  // Smaller id first, so (7, 3) and (3, 7) name the same pair.
  return x < y ? PairKey{x, y} : PairKey{y, x};
}

bool PhysicsWorld2D::AreTouching(const Collider2D* a, const Collider2D* b) const {
  // A pair is in the map exactly as long as it is open, because its exit also erases it.
  return pairs_.count(KeyOf(a, b)) > 0;
}

// Messages not yet delivered are dropped; the open pairs stay booked.
void PhysicsWorld2D::OnSceneUnloading() { messages_.clear(); }

// ---- delivery ----

void PhysicsWorld2D::Deliver() {
  std::vector<Message> batch;
  // Handlers can cause new messages, for instance by disabling a collider. Those land in the
  // emptied messages_ and wait for the next step, while this loop runs over its own list.
  batch.swap(messages_);
  for (const Message& m : batch) {
    if (!m.a || !m.b) continue;
    const bool aFirst = m.a->order_ < m.b->order_;  // the older collider hears first
    Send(aFirst ? m.a.get() : m.b.get(), aFirst ? m.b.get() : m.a.get(), m, aFirst);
    // Tested again because the first receiver's handlers may have destroyed either collider.
    if (m.a && m.b) Send(aFirst ? m.b.get() : m.a.get(), aFirst ? m.a.get() : m.b.get(), m, !aFirst);
  }
}

void PhysicsWorld2D::Send(Collider2D* receiver, Collider2D* other, const Message& m, bool receiverIsA) {
  // Gathered as Refs before the first handler runs, since handlers may add, remove or destroy
  // components.
  std::vector<Ref<Behaviour>> targets;
  GameObject* own = receiver->gameObject();
  Rigidbody2D* rb = receiver->attachedRigidbody();
  // The collider's own object hears first, then the object of its rigid body if that is another
  // one.
  for (GameObject* o : {own, rb && rb->gameObject() != own ? rb->gameObject() : nullptr}) {
    if (!o || !o->activeInHierarchy()) continue;
    for (const auto& component : o->components())
      if (auto* b = dynamic_cast<Behaviour*>(component.get())) targets.emplace_back(b);
  }
  if (targets.empty()) return;

  Collision2D collision;
  const bool isCollision = m.kind == MessageKind::CollisionEnter || m.kind == MessageKind::CollisionExit;
  if (isCollision) {
    collision.collider = other;
    collision.otherCollider = receiver;
    collision.rigidbody = other->attachedRigidbody();
    collision.otherRigidbody = rb;
    collision.gameObject = other->gameObject();
    collision.transform = other->transform();
    for (ContactPoint2D point : m.contacts) {
      if (receiverIsA) point.normal = -point.normal;  // Box2D's normal points from a to b
      collision.contacts.push_back(point);
    }
    // Receiver minus other: with A at (3, 0) and B at (1, 0), A is told (2, 0) and B (-2, 0).
    collision.relativeVelocity = receiverIsA ? m.velocityA - m.velocityB : m.velocityB - m.velocityA;
  }
  for (auto& ref : targets) {
    Behaviour* b = ref.get();
    // An earlier handler may have destroyed or disabled this one.
    if (!b || !b->isActiveAndEnabled()) continue;
    detail::SafeCall(b, "a contact message", [&] {
      switch (m.kind) {
        case MessageKind::TriggerEnter: b->OnTriggerEnter2D(other); break;
        case MessageKind::TriggerStay: b->OnTriggerStay2D(other); break;
        case MessageKind::TriggerExit: b->OnTriggerExit2D(other); break;
        case MessageKind::CollisionEnter: b->OnCollisionEnter2D(&collision); break;
        case MessageKind::CollisionExit: b->OnCollisionExit2D(&collision); break;
      }
    });
  }
}

// ---- queries ----

bool PhysicsWorld2D::Accepts(const Collider2D* c, int layerMask) const {
  if (!c->isActiveAndEnabled() || (c->isTrigger && !queriesHitTriggers)) return false;
  const int layer = c->gameObject()->layer;
  // The range check keeps the shift valid. Layer 3 passes a mask that contains the value 8.
  return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}

std::vector<Collider2D*> PhysicsWorld2D::Overlapping(const b2AABB& box, int layerMask,
                                                     const std::function<bool(b2Fixture*)>& test) {
  // Brings in changes made since the last step. Contacts that end through rebuilt fixtures are
  // queued and delivered with the next step.
  Sync();
  FixtureQuery query;
  world_->QueryAABB(&query, box);
  std::vector<Collider2D*> out;
  for (b2Fixture* f : query.found) {
    Collider2D* c = ColliderOf(f);
    // The exact shape test is the costliest and comes last; a collider already found through
    // another fixture skips it.
    if (Accepts(c, layerMask) && std::find(out.begin(), out.end(), c) == out.end() && test(f)) out.push_back(c);
  }
  // The order of Box2D's search tree depends on past movement, so results are put in registration
  // order.
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->order_ < b->order_; });
  return out;
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vector2 point, int layerMask) {
  const b2Vec2 p{ToMeters(point.x), ToMeters(point.y)};
  b2AABB box;
  // The tiny box only gathers candidates; TestPoint decides with the exact point.
  box.lowerBound = p - b2Vec2{1e-6f, 1e-6f};
  box.upperBound = p + b2Vec2{1e-6f, 1e-6f};
  return Overlapping(box, layerMask, [&](b2Fixture* f) { return f->TestPoint(p); });
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
  b2CircleShape circle;
  // A negative radius counts as zero.
  circle.m_radius = ToMeters(std::max(radius, 0.0f));
  b2Transform at{b2Vec2{ToMeters(center.x), ToMeters(center.y)}, b2Rot{0}};
  b2AABB box;
  circle.ComputeAABB(&box, at, 0);
  return Overlapping(box, layerMask, [&](b2Fixture* f) {
    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
      if (b2TestOverlap(&circle, 0, f->GetShape(), child, at, f->GetBody()->GetTransform())) return true;
    return false;
  });
}

std::vector<RaycastHit2D> PhysicsWorld2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                      int layerMask) {
  std::vector<RaycastHit2D> hits;
  const Vector2 dir = direction.normalized();
  const bool infinite = !std::isfinite(distance);
  const float length = infinite ? kLongestRay : std::max(0.0f, distance);
  if (queriesStartInColliders) {
    // OverlapPointAll has already synced, which is why only the other branch calls Sync.
    for (Collider2D* c : OverlapPointAll(origin, layerMask)) hits.push_back({c, origin, -dir, 0.0f, 0.0f});
  } else {
    Sync();
  }
  const float meters = ToMeters(length);
  // Box2D needs a ray with length. Without direction or distance, the colliders at the origin are
  // the whole result.
  if (dir.sqrMagnitude() > 0 && meters > 1e-7f) {
    struct Cast : b2RayCastCallback {
      std::vector<std::pair<b2Fixture*, b2RayCastOutput>> found;
      float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        found.push_back({f, {normal, fraction}});
        return 1.0f;  // every hit, not just the nearest
      }
    } cast;
    b2Vec2 p1{ToMeters(origin.x), ToMeters(origin.y)};
    b2Vec2 p2 = p1 + meters * b2Vec2{dir.x, dir.y};
    world_->RayCast(&cast, p1, p2);
    for (auto& [f, out] : cast.found) {
      Collider2D* c = ColliderOf(f);
      if (!Accepts(c, layerMask)) continue;
      // The fraction runs over the cut length: 0.25 of a 40 unit ray is 10 units.
      const float d = out.fraction * length;
      auto it = std::find_if(hits.begin(), hits.end(), [c](const RaycastHit2D& h) { return h.collider == c; });
      // Keeps the nearest hit of a collider with several fixtures. One that contains the origin is
      // already listed at distance 0 and stays so.
      if (it != hits.end() && it->distance <= d) continue;
      RaycastHit2D hit{c, origin + dir * d, {out.normal.x, out.normal.y}, d, infinite ? 0.0f : out.fraction};
      if (it != hits.end()) *it = hit;
      else hits.push_back(hit);
    }
  }
  // Raycast relies on this order when it takes the first hit.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider->order_ < b.collider->order_;
  });
  return hits;
}
