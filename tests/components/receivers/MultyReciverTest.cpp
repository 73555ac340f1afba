#include "components/receivers/MultyReciver.h"
#include "components/input/Tap.h"
#include "components/input/TapAndMove.h"
#include "components/receivers/Reciver.h"
#include "engine/core/Debug.h"
#include "engine/render/Image.h"
#include "tests/support/LevelFixture.h"

namespace {
class MultyReciverTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    // The host of the pulls and hides; disabled, so it does not go looking for a profile.
    manager = GameObject::Create("Managers")->AddComponent<WindowManager>();
    manager->SetEnabled(false);
    WindowManager::Init(manager);
  }
  /// A draggable target with an image, at `at`.
  GameObject* Target(const char* name, Vector3 at) {
    GameObject* o = Object(name, at);
    o->AddComponent<Image>();
    o->AddComponent<TapAndMove>();
    return o;
  }
  template <class Z>
  Z* Zone(std::vector<GameObject*> targets, const std::function<void(Z&)>& setup = {}) {
    Z* z = Object("zone")->AddComponent<Z>();
    z->radius = 2;
    for (GameObject* t : targets) z->targets.emplace_back(t);
    if (setup) setup(*z);
    z->onComplete.Add([this] { log.push_back("complete"); });
    z->onReset.Add([this] { log.push_back("reset"); });
    Step();
    return z;
  }
  static Vector3 At(const GameObject* o) { return o->transform()->position(); }
  WindowManager* manager = nullptr;
  std::vector<std::string> log;
};
}  // namespace

TEST_F(MultyReciverTest, TheAndZoneCountsItsShareAndCompletesAFrameAfterTheLast) {
  GameObject* a = Target("a", {5, 0, 0});
  GameObject* b = Target("b", {0, 5, 0});
  GameObject* c = Target("c", {-5, 0, 0});
  auto* zone = Zone<MultyReciver>({a, b, c}, [](MultyReciver& z) { z.hideRecivedObjects = true; });
  LogCapture lines;
  a->transform()->SetPosition({1, 0, 0});
  b->transform()->SetPosition({0, 1.9f, 0});
  Step(2);
  EXPECT_NEAR(zone->progress, 2.0f / 3, 1e-6f);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(a->GetComponent<TapAndMove>()->enabled());
  c->transform()->SetPosition({-1, 0, 0});
  Step();
  EXPECT_FALSE(zone->Complete);  // taken this frame, counted from the next
  Step();
  EXPECT_TRUE(zone->Complete);
  EXPECT_EQ(lines.Lines(), (std::vector<std::string>{"Reciver zone get target a", "Reciver zone get target b",
                                                     "Reciver zone get target c"}));
}

TEST_F(MultyReciverTest, TheAndZonePullsThenHidesByShrinking) {
  GameObject* a = Target("a", {5, 0, 0});
  auto* zone = Zone<MultyReciver>({a}, [](MultyReciver& z) {
    z.magnetTarget = z.hideRecivedObjects = z.animatedHide = true;
    z.animationSpeed = 2;
  });
  a->transform()->SetPosition({1.5f, 0, 0});
  Step(60);
  EXPECT_LT(At(a).magnitude(), 1e-3f);  // kept on the centre while it shrinks
  EXPECT_FALSE(a->activeSelf());
  EXPECT_LT(a->transform()->localScale().x, 1);
  EXPECT_TRUE(zone->Complete);
}

TEST_F(MultyReciverTest, TheOrZoneTakesEveryTargetDroppedInTheSameFrame) {
  GameObject* a = Target("a", {5, 0, 0});
  GameObject* b = Target("b", {-5, 0, 0});
  auto* zone = Zone<MultyReciverOr>({a, b});
  std::vector<std::string> taken;
  zone->onStartMagneting.Add([&](GameObject* t) { taken.push_back(t->name); });
  a->transform()->SetPosition({1, 0, 0});
  b->transform()->SetPosition({-1, 0, 0});
  Step();
  EXPECT_EQ(taken, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(zone->Complete);
  Step();
  EXPECT_TRUE(zone->Complete);
}

TEST_F(MultyReciverTest, TheOrZonePullsReparentsTintsAndIsLostWhenTakenOut) {
  GameObject* a = Target("a", {5, 0, 0});
  auto* tap = a->AddComponent<Tap>();
  tap->unBlockTapAndMoveOnTap = true;  // a press gives the drag back
  auto* zone = Zone<MultyReciverOr>({a}, [](MultyReciverOr& z) {
    z.magnetTarget = z.changeParent = z.canLostTarget = z.changeColor = z.setRotation = true;
    z.color = Color::green();
  });
  zone->transform()->SetEulerAngles({0, 0, 350});
  a->transform()->SetEulerAngles({0, 0, 10});  // the turn goes the short way, across 0
  a->transform()->SetPosition({1.5f, 0, 0});
  Step(60);
  EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
  EXPECT_EQ(a->transform()->parent(), zone->transform());
  EXPECT_LT(At(a).magnitude(), 1e-3f);
  // The target takes the zone's local angles as its own, now local to the zone.
  EXPECT_NEAR(Mathf::DeltaAngle(350, a->transform()->localEulerAngles().z), 0, 0.01f);
  EXPECT_EQ(a->GetComponent<Image>()->color, Color::green());
  auto* drag = a->GetComponent<TapAndMove>();
  EXPECT_FALSE(drag->enabled());

  // The player takes the target out and leaves it there.
  Press(tap, 0, At(a));
  EXPECT_TRUE(drag->IsTracking());
  for (float x : {0.5f, 2.0f, 4.0f}) {
    Move(0, {x, 0, 0});
    Step();
  }
  EXPECT_TRUE(zone->Complete);  // held: not lost yet
  EXPECT_EQ(a->GetComponent<Image>()->color, Color::white());
  Up(0);
  Step();
  tap->OnPointerUp(event);
  drag->OnPointerUp(event);
  Step(3);
  ASSERT_GE(log.size(), 2u);  // each of the two watches sees the loss
  EXPECT_EQ(log.back(), "reset");
  EXPECT_FALSE(zone->Complete);
  EXPECT_EQ(zone->completes, std::vector<bool>{false});
  EXPECT_EQ(a->transform()->parent(), zone->transform());  // a reset leaves the parent
  Step(10);
  EXPECT_FALSE(zone->Complete);  // out of range: not taken again
}

TEST_F(MultyReciverTest, ADraggedTargetCompletesWhileHeldAndIsDroppedWhenDraggedOut) {
  GameObject* a = Target("a", {5, 0, 0});
  auto* zone = Zone<MultyReciverOrTapAndMove>({a}, [](MultyReciverOrTapAndMove& z) {
    z.magnetTarget = z.canLostTarget = z.dontDisableTapAndMove = true;
  });
  auto* drag = a->GetComponent<TapAndMove>();
  Press(drag, 0, {5, 0, 0});
  for (float x : {4.5f, 3.0f, 1.0f}) {
    Move(0, {x, 0, 0});
    Step();
  }
  Step(2);
  EXPECT_TRUE(zone->Complete);  // held inside
  Move(0, {4, 0, 0});
  Step(2);
  EXPECT_FALSE(zone->Complete);
  Release(drag, 0);
  Step(30);
  EXPECT_NEAR(At(a).x, 4, 1e-3f);  // no pull once it was taken out
  EXPECT_FALSE(zone->Complete);

  // Dropped inside, it is pulled in once let go.
  Press(drag, 0, {4, 0, 0});
  Move(0, {4.5f, 0, 0});
  Step();
  Move(0, {1.5f, 0, 0});
  Step(3);
  Release(drag, 0);
  Step(60);
  EXPECT_LT(At(a).magnitude(), 1e-3f);
  EXPECT_TRUE(zone->Complete);
  EXPECT_TRUE(drag->isMagneting);
}

TEST_F(MultyReciverTest, AReloadDuringAPullOrAHideEndsItQuietly) {
  GameObject* outside = Target("outside", {5, 0, 0});  // not part of the level
  outside->transform()->SetParent(nullptr);
  GameObject* a = Target("a", {5, 0, 0});
  GameObject* b = Target("b", {5, 0, 0});
  auto* and_ = Zone<MultyReciver>({a, outside}, [](MultyReciver& z) {
    z.magnetTarget = z.hideRecivedObjects = true;
    z.magnetSpeed = 0.5f;
  });
  auto* or_ = Zone<MultyReciverOr>({b}, [](MultyReciverOr& z) {
    z.hideRecivedObjects = z.animatedHide = true;
    z.animationSpeed = 0.1f;
  });
  (void)and_;
  (void)or_;
  for (GameObject* o : {a, b, outside}) o->transform()->SetPosition({1.5f, 0, 0});
  Step(5);
  EXPECT_LT(At(outside).x, 1.5f);
  Object::Destroy(level->gameObject());
  Step();  // the level goes at the end of this frame
  const Vector3 pulled = At(outside);
  Step(120);  // the pulls and the hide end at their next wait; nothing touches the freed zones
  EXPECT_EQ(At(outside), pulled);
  EXPECT_TRUE(outside->activeSelf());
}

TEST_F(MultyReciverTest, AGroupKeepsOneReceiverCompleteAtATime) {
  GameObject* ta = Target("ta", {10, 0, 0});
  GameObject* tb = Target("tb", {10, 0, 0});
  GameObject* tc = Target("tc", {10, 0, 0});
  auto receiver = [this](const char* name, GameObject* target, Vector3 at) {
    auto* r = Object(name, at)->AddComponent<Reciver>();
    r->target = target;
    r->dontDisableTapAndMove = true;
    return r;
  };
  Reciver* a = receiver("A", ta, {5, 0, 0});
  Reciver* b = receiver("B", tb, {-5, 0, 0});
  auto* c = Zone<MultyReciverOr>({tc});
  c->transform()->SetPosition({0, 5, 0});
  auto* group = Object("group")->AddComponent<ReciverGroup>();
  group->recivers = {a, b};
  group->orRecivers = {c};
  Step();
  ta->transform()->SetPosition({5, 0, 0});
  Step();
  ASSERT_TRUE(a->Complete);
  EXPECT_FALSE(b->enabled());
  EXPECT_FALSE(c->enabled());
  tb->transform()->SetPosition({-5, 0, 0});
  Step(3);
  EXPECT_FALSE(b->Complete);  // disabled: ignores its target
  ta->transform()->SetPosition({10, 0, 0});
  a->Reset();
  EXPECT_TRUE(b->enabled());
  EXPECT_TRUE(c->enabled());
  Step();
  EXPECT_TRUE(b->Complete);
  EXPECT_FALSE(a->enabled());
  EXPECT_FALSE(c->enabled());
}
