/*
 * Checks two components that separate an object's world placement from its parent. One moves its
 * object under a new parent each time a trigger completes, without shifting it in the world; the
 * other holds listed objects at their starting world position while their parent moves. The tests
 * move or turn the parents and compare world values, since local ones are expected to change.
 */
#include "components/motion/Placement.h"

#include "tests/support/LevelFixture.h"

namespace {
class PlacementTest : public LevelFixture {
 protected:
  static void Pulse(BaseTrigger* t) {
    t->SetComplete();
    t->Reset();
  }
};

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(PlacementTest, EachCompletionMovesTheObjectUnderTheNewParentKeepingItsWorldPlacement) {
  auto* go = Object("go")->AddComponent<BaseTrigger>();
  GameObject* truck = Object("truck", {4, -2, 0});
  // Rotation and scale as well as position, so that keeping the local values would show up in each
  // of the world checks.
  truck->transform()->SetLocalEulerAngles({0, 0, 30});
  truck->transform()->SetLocalScale({2, 2, 1});
  GameObject* box = Object("box", {1, 1, 0});
  box->transform()->SetLocalEulerAngles({0, 0, 10});
  auto* changer = box->AddComponent<ParentChanger>();
  changer->waitForTrigger = go, changer->newParent = truck->transform();
  Step();
  // In the second round the box is already under the truck, and repeating the move must not shift
  // it.
  for (int i = 0; i < 2; ++i) {
    Pulse(go);
    EXPECT_EQ(box->transform()->parent(), truck->transform());
    ExpectNear(box->transform()->position(), {1, 1, 0});
    EXPECT_NEAR(box->transform()->eulerAngles().z, 10, 1e-3f);
    ExpectNear(box->transform()->lossyScale(), {1, 1, 1});
  }
  // The changer reacts to a trigger but does not count as done itself, however often it has run.
  EXPECT_FALSE(changer->Complete);
  EXPECT_EQ(changer->progress, 0);
  // It now travels with the truck.
  truck->transform()->SetPosition({5, -2, 0});
  // The truck moved one unit to the right, from 4 to 5, and took the box from 1 to 2.
  ExpectNear(box->transform()->position(), {2, 1, 0});
}

TEST_F(PlacementTest, AnEmptyParentMovesToTheTopOfTheSceneAndADisabledChangerNoLongerListens) {
  auto* go = Object("go")->AddComponent<BaseTrigger>();
  GameObject* box = Object("box", {1, 2, 0});
  auto* changer = box->AddComponent<ParentChanger>();
  changer->waitForTrigger = go;
  Step();
  Pulse(go);
  EXPECT_EQ(box->transform()->parent(), nullptr);
  ExpectNear(box->transform()->position(), {1, 2, 0});

  // Put back under the level by hand, so that a changer still listening would betray itself by
  // moving the box out again.
  box->transform()->SetParent(level->transform(), true);
  changer->SetEnabled(false);
  changer->SetEnabled(true);  // not added again either
  Pulse(go);
  EXPECT_EQ(box->transform()->parent(), level->transform());
}

TEST_F(PlacementTest, FixedWorldPositionKeepsItsObjectsWhereTheyStartedWhateverTheirParentDoes) {
  GameObject* strip = Object("strip");
  GameObject* pinned = GameObject::Create("pinned", strip->transform());
  // Placed before the first Step, while the strip is at the origin, so this is the position to be
  // held.
  pinned->transform()->SetPosition({1, 1, 0});
  GameObject* free = GameObject::Create("free", strip->transform());
  auto* fix = Object("fix")->AddComponent<FixedWorldPosition>();
  fix->transforms = {pinned->transform()};
  Step();
  for (int i = 1; i <= 5; ++i) {
    strip->transform()->SetPosition({-0.5f * i, 0, 0});
    strip->transform()->SetLocalEulerAngles({0, 0, 15.0f * i});
    Step();
    ExpectNear(pinned->transform()->position(), {1, 1, 0});
    EXPECT_NEAR(pinned->transform()->eulerAngles().z, 15.0f * i, 1e-3f);  // it turns with its parent
  }
  // Not in the list, so it follows the strip: 5 * -0.5 = -2.5. It sits on the strip's own origin,
  // so the turning does not move it.
  ExpectNear(free->transform()->position(), {-2.5f, 0, 0});
}
