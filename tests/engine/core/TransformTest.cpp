/*
 * Checks how transforms combine position, rotation and scale through their parents, and how the
 * hierarchy drives reparenting, activation and lookups. Local values are set and world values read
 * back, or the other way round, against results worked out by hand. ExpectNear compares with a
 * small tolerance, since the rotations leave rounding errors.
 */
#include "tests/support/WorldFixture.h"

namespace {
class Base : public Behaviour {};
class Derived : public Base {};

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

using TransformTest = WorldFixture;
}  // namespace

TEST_F(TransformTest, WorldValuesComposeThroughTheParentChain) {
  auto* parent = GameObject::Create("parent")->transform();
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalEulerAngles({0, 0, 90});
  parent->SetLocalScale({2, 2, 1});
  auto* child = GameObject::Create("child", parent)->transform();
  child->SetLocalPosition({1, 0, 0});
  // Scale, then rotation, then position of the parent apply: {1, 0, 0} becomes {2, 0, 0}, turns to
  // {0, 2, 0} and moves to {10, 2, 0}.
  ExpectNear(child->position(), {10, 2, 0});
  EXPECT_NEAR(child->eulerAngles().z, 90, 1e-3);
  ExpectNear(child->lossyScale(), {2, 2, 1});
  ExpectNear(parent->InverseTransformPoint(child->position()), {1, 0, 0});

  child->SetPosition({10, 4, 0});
  // The same steps backwards: {10, 4, 0} less the parent's position is {0, 4, 0}, turned back {4,
  // 0, 0}, and halved {2, 0, 0}.
  ExpectNear(child->localPosition(), {2, 0, 0});
  child->SetEulerAngles({0, 0, 45});
  // 45 in the world less the parent's 90 is -45, which reads as 315.
  EXPECT_NEAR(child->localEulerAngles().z, 315, 1e-3);  // read back in [0, 360)
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValues) {
  auto* a = GameObject::Create("a")->transform();
  a->SetLocalPosition({5, 5, 0});
  a->SetLocalScale({2, 2, 2});
  auto* moving = GameObject::Create("moving")->transform();
  moving->SetLocalPosition({1, 1, 0});

  moving->SetParent(a, true);
  ExpectNear(moving->position(), {1, 1, 0});
  // The parent's scale of 2 is made up for by 0.5, so the size in the world stays 1.
  ExpectNear(moving->localScale(), {0.5f, 0.5f, 0.5f});
  // With false the local values stay, so the object jumps to its former local position, {-2, -2,
  // 0}.
  moving->SetParent(nullptr, false);
  ExpectNear(moving->position(), moving->localPosition());
  moving->SetLocalPosition({1, 1, 0});
  moving->SetParent(a, false);
  ExpectNear(moving->localPosition(), {1, 1, 0});
  // 5 from the parent plus its scale of 2 times 1 gives 7.
  ExpectNear(moving->position(), {7, 7, 0});
}

TEST_F(TransformTest, HierarchyLookupAndSiblingOrder) {
  auto* root = GameObject::Create("root")->transform();
  auto* a = GameObject::Create("a", root)->transform();
  auto* b = GameObject::Create("b", root)->transform();
  auto* c = GameObject::Create("c", root)->transform();
  GameObject::Create("leaf", b);
  EXPECT_EQ(root->Find("b/leaf")->gameObject()->name, "leaf");
  EXPECT_EQ(root->Find("b/none"), nullptr);
  EXPECT_EQ(root->Find("leaf"), nullptr);  // children only, not deeper
  // The order goes from a, b, c to c, a, b, and after the next move to c, b, a.
  c->SetSiblingIndex(0);
  EXPECT_EQ(root->GetChild(0), c);
  EXPECT_EQ(root->GetChild(1), a);
  a->SetAsLastSibling();
  EXPECT_EQ(a->GetSiblingIndex(), 2);
  EXPECT_EQ(root->GetChild(3), nullptr);

  LogCapture log;
  // A transform can't go below its own descendant, as that would close a loop; the call logs one
  // error and changes nothing.
  root->SetParent(b);  // b is below root
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisables) {
  CallLog().clear();
  auto* off = GameObject::Create("off");
  off->SetActive(false);
  auto* mover = GameObject::Create("mover");
  mover->AddComponent<Recorder>();
  mover->transform()->SetParent(off->transform());
  EXPECT_FALSE(mover->activeInHierarchy());
  EXPECT_EQ(CallLog(), (std::vector<std::string>{"mover.Awake", "mover.OnEnable", "mover.OnDisable"}));
}

TEST_F(TransformTest, ComponentLookupByBaseClassInHierarchyOrder) {
  auto* root = GameObject::Create("root");
  auto* first = GameObject::Create("first", root->transform());
  auto* hidden = GameObject::Create("hidden", root->transform());
  auto* second = GameObject::Create("second", root->transform());
  Derived* d1 = first->AddComponent<Derived>();
  Derived* dh = hidden->AddComponent<Derived>();
  Base* b2 = second->AddComponent<Base>();
  hidden->SetActive(false);

  EXPECT_EQ(root->GetComponentInChildren<Base>(), d1);
  EXPECT_EQ(root->GetComponentsInChildren<Base>(), (std::vector<Base*>{d1, b2}));
  EXPECT_EQ(root->GetComponentsInChildren<Base>(true), (std::vector<Base*>{d1, dh, b2}));
  // The search upwards begins with the component's own object.
  EXPECT_EQ(d1->GetComponentInParent<Derived>(), d1);
  EXPECT_EQ(FindObjectOfType<Derived>(), d1);
  EXPECT_EQ(FindObjectsOfType<Base>().size(), 2u);
  EXPECT_EQ(second->GetComponent<Derived>(), nullptr);
}
