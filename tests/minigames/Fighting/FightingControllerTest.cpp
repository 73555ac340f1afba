#include "minigames/Fighting/FightingController.h"

#include "components/controls/JoystickWaiters.h"
#include "engine/core/Transform.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// Two figures under one parent with their poses, an opponent who stands still and strikes only
// after a minute unless a test says otherwise, and a swap switch.
class FightingTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    GameObject* arena = Object("Arena");
    player = GameObject::Create("Player", arena->transform())->transform();
    enemy = GameObject::Create("Enemy", arena->transform())->transform();
    Place(-150, 150);
    GameObject* panel = Object("Panel");
    panel->SetActive(false);  // no control panel here: the test calls the waiter's relays
    waiter = panel->AddComponent<LeftRightJoystickWaiter>();
    swap = MakeTap("Swap");
    game = Object("Fight")->AddComponent<FightingController>();
    game->leftRightJoystickWaiter = waiter;
    game->playerTransform = player, game->enemyTransform = enemy, game->changeControl = swap;
    game->playerIdle = Pose("PlayerIdle"), game->playerAttack = Pose("PlayerAttack");
    game->playerDamaged = Pose("Ouch"), game->playerDamagedText = Pose("OuchText"), game->dust = Pose("Dust");
    game->enemyIdle = Pose("EnemyIdle"), game->enemyAttack = Pose("EnemyAttack");
    game->enemyDamagedText = Pose("Bam");
    game->enemySpeed = 0;
    game->enemyMinFightTime = game->enemyMaxFightTime = 60;
  }
  GameObject* Pose(const char* name) { return Object(name); }
  void Place(float p, float e) {
    player->SetLocalPosition({p, 0, 0});
    enemy->SetLocalPosition({e, 0, 0});
  }
  static bool Shown(const Ref<GameObject>& o) { return o->activeSelf(); }
  /// Presses jump every frame for `frames` frames; the blows that started.
  int HoldJump(int frames) {
    int blows = 0;
    for (int i = 0; i < frames; ++i) {
      const bool armed = game->_canAttak;
      waiter->OnJump();
      if (armed && !game->_canAttak) ++blows;
      Step();
    }
    return blows;
  }

  Transform *player = nullptr, *enemy = nullptr;
  LeftRightJoystickWaiter* waiter = nullptr;
  Tap* swap = nullptr;
  FightingController* game = nullptr;
};
}  // namespace

TEST_F(FightingTest, TheStartShowsTheIdlePosesAndHidesTheRest) {
  game->dust->SetActive(true);
  Step();
  for (auto* pose : {&game->playerIdle, &game->enemyIdle}) EXPECT_TRUE(Shown(*pose));
  for (auto* pose : {&game->playerAttack, &game->playerDamaged, &game->playerDamagedText, &game->enemyAttack,
                     &game->enemyDamagedText})
    EXPECT_FALSE(Shown(*pose));
  EXPECT_TRUE(Shown(game->dust)) << "the dust stays as authored";
  EXPECT_TRUE(game->_canAttak);
}

// With the defaults the figures stay 180 apart at least: a player-figure blow (reach 200) lands
// only from 180 to 200, an enemy-figure blow anywhere within 400.
TEST_F(FightingTest, EachFiguresBlowLandsWithinItsReach) {
  struct Case {
    float player, enemy;
    bool lands;
  } playerBlows[] = {{-10, 180, true}, {-50, 150, true}, {-51, 150, false}, {-200, 199, false}};
  Step();
  for (const Case& c : playerBlows) {
    SCOPED_TRACE(testing::Message() << c.player << " against " << c.enemy);
    Place(c.player, c.enemy);
    game->OnAttack();
    EXPECT_EQ(Shown(game->dust), c.lands);
    EXPECT_EQ(Shown(game->enemyDamagedText), c.lands);
    EXPECT_TRUE(Shown(game->playerAttack));
    EXPECT_EQ(player->GetSiblingIndex(), 1) << "drawn in front";
    Step(20);
    EXPECT_FALSE(Shown(game->dust));
    EXPECT_FALSE(Shown(game->enemyDamagedText));
    EXPECT_TRUE(Shown(game->playerIdle));
    EXPECT_FALSE(game->Complete) << "a landed player blow has no further effect";
  }

  swap->SetComplete();  // the joystick strikes with the enemy figure now
  Place(-202, 199);     // 401 apart: just out of reach
  game->OnAttack();
  EXPECT_FALSE(Shown(game->playerDamaged));
  EXPECT_TRUE(Shown(game->enemyAttack));
  EXPECT_EQ(enemy->GetSiblingIndex(), 1);
  Step(20);
  EXPECT_TRUE(Shown(game->enemyIdle));
  EXPECT_EQ(enemy->GetSiblingIndex(), 0) << "back behind";
  EXPECT_TRUE(game->_canAttak) << "re-armed: the joystick still drives the enemy figure";
  Place(-200, 199);
  game->OnAttack();
  EXPECT_TRUE(Shown(game->playerDamaged));
  EXPECT_TRUE(Shown(game->playerDamagedText));
  EXPECT_TRUE(game->Complete);
}

TEST_F(FightingTest, HoldingJumpStrikesOncePerBlow) {
  Place(-30, 150);
  Step();
  EXPECT_EQ(HoldJump(17), 1);
  EXPECT_FALSE(game->_canAttak);
  EXPECT_EQ(HoldJump(13), 1) << "the next blow once 0.3 s have passed";
}

TEST_F(FightingTest, TheJoystickWalksItsFigureWithinTheLimitsAndTheSwapMovesItToTheEnemy) {
  Step();
  for (int i = 0; i < 120; ++i) waiter->OnRight(), Step();
  EXPECT_FLOAT_EQ(player->localPosition().x, -30) << "stops 180 short of the enemy";
  for (int i = 0; i < 300; ++i) waiter->OnLeft(), Step();
  EXPECT_FLOAT_EQ(player->localPosition().x, -238);
  swap->SetComplete();
  for (int i = 0; i < 60; ++i) waiter->OnRight(), Step();
  EXPECT_FLOAT_EQ(enemy->localPosition().x, 199);
  EXPECT_FLOAT_EQ(player->localPosition().x, -238);
  EXPECT_FLOAT_EQ(game->playerRightPosition(), 19);
  EXPECT_FLOAT_EQ(game->enemyLeftPosition(), -58);
}

TEST_F(FightingTest, TheOpponentWalksRightFirstAndTurnsWithinItsTimes) {
  game->enemySpeed = 20;
  game->enemyMinMoveTime = game->enemyMaxMoveTime = 0.5f;
  Place(-150, 100);
  Step(30);
  EXPECT_NEAR(enemy->localPosition().x, 110, 0.5f) << "half a second to the right";
  Step(30);
  EXPECT_NEAR(enemy->localPosition().x, 100, 0.5f) << "then half a second back";
  swap->SetComplete();  // now the opponent walks the player figure
  Step(30);
  EXPECT_NEAR(player->localPosition().x, -140, 0.5f);
  EXPECT_NEAR(enemy->localPosition().x, 100, 0.5f);
}

// The opponent strikes with the enemy figure; when the blow lands the fight is over even
// though the player never pressed anything, and nothing moves any more.
TEST_F(FightingTest, ALandedOpponentBlowEndsTheFightAndFreezesEverything) {
  game->enemySpeed = 20;
  game->enemyMinFightTime = game->enemyMaxFightTime = 1;
  Step(60);
  EXPECT_FALSE(game->Complete);
  Step(2);
  ASSERT_TRUE(game->Complete);
  EXPECT_FALSE(game->enabled());
  EXPECT_TRUE(Shown(game->enemyAttack));
  EXPECT_FALSE(Shown(game->playerIdle));
  EXPECT_TRUE(Shown(game->playerDamaged));
  const float p = player->localPosition().x, e = enemy->localPosition().x;
  waiter->OnLeft(), waiter->OnRight(), waiter->OnJump();
  Step(120);
  EXPECT_FLOAT_EQ(player->localPosition().x, p);
  EXPECT_FLOAT_EQ(enemy->localPosition().x, e);
  EXPECT_TRUE(Shown(game->enemyAttack)) << "the attack pose stays";
  EXPECT_FALSE(Shown(game->playerAttack));
}

// A swap during the player figure's blow leaves the joystick unable to strike: the blow's end
// re-arms it only while the joystick still drives the figure that struck.
TEST_F(FightingTest, ASwapDuringThePlayersBlowLocksTheJoysticksAttack) {
  Place(-30, 150);
  Step();
  game->OnAttack();
  Step(5);
  swap->SetComplete();
  Step(30);
  EXPECT_TRUE(Shown(game->playerIdle)) << "the blow itself ended";
  EXPECT_FALSE(game->_canAttak);
  EXPECT_EQ(HoldJump(60), 0);
  EXPECT_FALSE(game->Complete) << "no enemy-figure blow, though it would land";
  EXPECT_FALSE(Shown(game->enemyAttack));
}
