#include "minigames/BurgerCatch/BurgerGame.h"

#include <cmath>

#include "components/motion/Alignment.h"
#include "components/switches/Changer.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/BurgerCatch/Registration.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// Burgers of one unit fall at 5 units a second from (0, 5) to the bottom line at -5; a catcher
// (a two-unit box) waits at the origin with its capture point there, its Changer on its parent.
class BurgerGameTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    RegisterPhysicsComponents(ComponentRegistry::Instance());
    RegisterBurgerGame(ComponentRegistry::Instance());
    GameObject* root = Object("Game");
    game = root->AddComponent<BurgerGameController>();
    GameObject* model = GameObject::Create("Burger", root->transform());
    model->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    model->AddComponent<BoxCollider2D>()->isTrigger = true;
    model->AddComponent<BurgerCollider>();
    game->burgerPrefab = model;
    game->spawnPoints.push_back(Object("Spawn", {0, 5, 0})->transform());
    game->bottomPoint = Object("Bottom", {0, -5, 0})->transform();
    Step();
  }
  /// A catcher at `at`, with its Changer on its parent unless `withChanger` is false.
  AlignObject* Catcher(Vector3 at, bool withChanger = true) {
    GameObject* owner = Object("Owner");
    if (withChanger) changer = owner->AddComponent<Changer>();
    GameObject* mouth = GameObject::Create("Mouth", owner->transform());
    mouth->transform()->SetPosition(at);
    mouth->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    mouth->AddComponent<BoxCollider2D>()->size = {2, 2};
    auto* align = mouth->AddComponent<AlignObject>();
    align->fromTransform = mouth->transform();
    return align;
  }
  GameObject* Burger() const { return game->_currentBurger.get(); }
  float Y() const { return Burger()->transform()->position().y; }

  BurgerGameController* game = nullptr;
  Changer* changer = nullptr;
};
}  // namespace

TEST_F(BurgerGameTest, ABurgerCaughtHalfwayShrinksToNothingAsItReachesTheCapturePoint) {
  Catcher({5, 0, 0});  // out of the way: only its Changer is wanted here
  ASSERT_NE(Burger(), nullptr);
  EXPECT_FALSE(game->burgerPrefab->activeSelf()) << "the model stays hidden";
  const float y = Y();
  game->SetCapturePoint({0, y - 3, 0}, changer);  // three units away: 0.6 s
  EXPECT_FLOAT_EQ(game->_dist, 3);
  Step(18);
  EXPECT_NEAR(Burger()->transform()->localScale().x, 0.5f, 0.02f);
  EXPECT_NEAR(Y(), y - 1.5f, 0.02f);
  Step(16);
  ASSERT_NE(Burger(), nullptr);
  EXPECT_NEAR(Burger()->transform()->localScale().x, (3 - 34 / 12.0f) / 3, 0.01f);
  EXPECT_FALSE(changer->Complete);
  Step();  // 0.1 from the point: arrived
  EXPECT_EQ(Burger(), nullptr);
  Step();
  EXPECT_TRUE(changer->Complete) << "fired on arrival";
  ASSERT_NE(Burger(), nullptr) << "the next one falls";
  EXPECT_NEAR(Y(), 5 - 5 / 60.0f, 0.01f);
}

TEST_F(BurgerGameTest, AFallingBurgerThatTouchesACatcherIsDrawnInAndFiresItsChanger) {
  Catcher({0, -1, 0});
  for (int i = 0; i < 120 && !changer->Complete; ++i) {
    Step();
    if (game->_captured && Burger()) {
      EXPECT_GT(game->_dist, 0.5f);
      EXPECT_LT(Burger()->transform()->localScale().x, 1.001f);
    }
  }
  EXPECT_TRUE(changer->Complete);
}

TEST_F(BurgerGameTest, AMissedBurgerIsRemovedAtTheBottomAndTheNextAppearsInTheNextFrame) {
  Ref<GameObject> first = Burger();
  Step(118);
  EXPECT_TRUE(first);
  EXPECT_LT(Y(), -4.8f);
  while (first) Step();
  EXPECT_EQ(Burger(), nullptr);
  Step();
  ASSERT_NE(Burger(), nullptr);
  EXPECT_NEAR(Y(), 5 - 5 / 60.0f, 0.01f);
}

TEST_F(BurgerGameTest, AfterTheLevelEndsNoBurgerMovesOrAppears) {
  Step(30);
  const float y = Y();
  level->complete = true;
  Step(200);
  EXPECT_FLOAT_EQ(Y(), y);
  level->complete = false, level->restarting = true;
  Step(10);
  EXPECT_FLOAT_EQ(Y(), y);
}

// A catcher without a Changer has nothing to fire: the burger falls through it. A capture point
// at the burger itself is an arrival, not a scale of 0 / 0.
TEST_F(BurgerGameTest, ACatcherWithoutAChangerIsIgnoredAndAContactAtTheCapturePointArrivesAtOnce) {
  Catcher({0, 0, 0}, false);
  Ref<GameObject> first = Burger();
  Step(125);
  EXPECT_FALSE(game->_captured);
  EXPECT_FALSE(first) << "fell through to the bottom";

  Catcher({5, 5, 0});  // out of the way: only its Changer is wanted here
  Step();
  game->SetCapturePoint(Burger()->transform()->position(), changer);
  EXPECT_FLOAT_EQ(game->_dist, 0);
  Ref<GameObject> caught = Burger();
  Step();
  EXPECT_FALSE(caught) << "arrived in the next frame";
  Step();
  EXPECT_TRUE(changer->Complete);
}
