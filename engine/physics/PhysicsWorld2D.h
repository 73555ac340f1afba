#pragma once
// The 2D physics of a World: a Box2D world stepped in the fixed steps, the bookkeeping between
// components and bodies, and the contact messages.
//
// Scale: Box2D is tuned for objects of 0.1 to 10 metres. The world simulates in metres of
// `unitsPerMeter` world units (100 by default, for scenes laid out in pixels, 1080 x 1920; a scene
// whose world unit is already about a metre passes 1); every value crossing this boundary is
// converted, so game code only sees world units.
//
// One step (PhysicsStep): sync (fields, shapes, teleports of transforms moved by code), Box2D
// step, write-back of moved bodies to their transforms, trigger overlaps between bodies that
// Box2D never pairs (kinematic and static), then delivery of the messages gathered during all
// of that: enter and exit in the order they happened, then stays. Handlers may create, destroy,
// enable or move bodies freely; what they cause is delivered after the next step. Messages go to
// the live behaviours of the collider's object and of its rigid body's object, the older
// collider's side first. An exit whose other side has been freed meanwhile is dropped.
//
// Polygons keep Box2D's contact skin of 1 cm (1 unit at the default scale): resting boxes stand
// that far apart. Queries and bounds use the exact authored outline.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision2D.h"

class b2World;
class b2Body;
class b2Fixture;
struct b2AABB;
class Collider2D;
class Rigidbody2D;

class PhysicsWorld2D : public EngineSystem {
 public:
  explicit PhysicsWorld2D(float unitsPerMeter = 100.0f);
  ~PhysicsWorld2D() override;

  /// The current world's physics; added to the world on first use.
  static PhysicsWorld2D& Current();

  float unitsPerMeter() const { return unitsPerMeter_; }
  Vector2 gravity() const { return gravity_; }
  /// World units / s².
  void SetGravity(Vector2 g);
  int velocityIterations = 8;
  int positionIterations = 3;
  /// Queries see triggers; rays that start inside a collider hit it at distance 0.
  bool queriesHitTriggers = true;
  bool queriesStartInColliders = true;

  void PhysicsStep(float dt) override;
  void OnSceneUnloading() override;

  /// Brings Box2D up to date with the components (done before every step and query).
  void Sync();

  // Queries, all in world units; `layerMask` selects GameObject::layer bits.
  std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask);
  std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask);
  std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask);

  bool AreTouching(const Collider2D* a, const Collider2D* b) const;

  // Conversions between world units and Box2D metres.
  float ToMeters(float units) const { return units / unitsPerMeter_; }
  float ToUnits(float meters) const { return meters * unitsPerMeter_; }

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  class Listener;
  struct Pair {
    Ref<Collider2D> a, b;
    int contacts = 0;      // touching Box2D contacts between their fixtures
    bool manual = false;   // overlap found by our own pass (kinematic / static triggers)
    bool trigger = false;
    uint64_t enteredStep = 0;
  };
  enum class MessageKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
  struct Message {
    MessageKind kind;
    Ref<Collider2D> a, b;
    std::vector<ContactPoint2D> contacts;  // normals from a towards b
    Vector2 velocityA, velocityB;
  };
  using PairKey = std::pair<int, int>;

  void Register(Rigidbody2D* body);
  void Unregister(Rigidbody2D* body);
  void Register(Collider2D* collider);
  void Unregister(Collider2D* collider);
  b2Body* CreateBody(Vector2 position, float angle, int type);
  void DestroyBody(b2Body* body);
  void DestroyFixtures(Collider2D* c);

  void SyncBody(Rigidbody2D* rb);
  void SyncCollider(Collider2D* c);
  b2Body* AttachCollider(Collider2D* c, Rigidbody2D* rb);
  std::vector<float> ShapeKey(Collider2D* c, Rigidbody2D* rb) const;
  static bool SameShape(const std::vector<float>& key, const std::vector<float>& built);
  void BuildFixtures(Collider2D* c, b2Body* body, const std::vector<float>& key);
  void ApplyMass(const Rigidbody2D* rb);
  void WriteBack();
  void FindManualOverlaps();
  void QueueStays();
  void Deliver();
  void Send(Collider2D* receiver, Collider2D* other, const Message& m, bool receiverIsA);

  void BeginPair(Collider2D* a, Collider2D* b, bool trigger, Message enter);
  void EndPair(Collider2D* a, Collider2D* b);
  static PairKey KeyOf(const Collider2D* a, const Collider2D* b);
  bool Accepts(const Collider2D* c, int layerMask) const;
  /// Accepted colliders with a fixture in `box` that passes `test`, in creation order.
  std::vector<Collider2D*> Overlapping(const b2AABB& box, int layerMask, const std::function<bool(b2Fixture*)>& test);

  float unitsPerMeter_;
  Vector2 gravity_{0.0f, -9.81f};
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  std::vector<Rigidbody2D*> bodies_;      // live rigid bodies, in the order they came alive
  std::vector<Collider2D*> colliders_;    // live colliders, likewise
  std::map<PairKey, Pair> pairs_;
  std::vector<Message> messages_;
  uint64_t stepIndex_ = 0;
  uint64_t nextOrder_ = 1;
};
