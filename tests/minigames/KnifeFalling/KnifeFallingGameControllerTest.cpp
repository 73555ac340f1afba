#include "minigames/KnifeFalling/KnifeFallingGameController.h"

#include "components/receivers/Reciver.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// A target with `count` hidden knives, each with a rigid body and a marker, a receiver at the
// target's rim, knives hanging half a second and kept 15 degrees apart; stepped at 60 frames a
// second. Arrivals are the receiver's completions, at target angles set by the test.
class KnifeFallingTest : public MiniGameFixture {
 protected:
  void Build(int count) {
    rim = Object("Rim")->AddComponent<Reciver>();
    target = Object("Target");
    target->SetActive(false);  // fields are set before it wakes, as a template does
    game = target->AddComponent<KnifeFallingGameController>();
    for (int i = 0; i < count; ++i) {
      GameObject* knife = Object(("Knife" + std::to_string(i)).c_str(), {0, 3, 0});
      knife->AddComponent<Rigidbody2D>();
      knife->SetActive(false);
      knives.push_back(knife);
      game->knives.push_back(knife);
      GameObject* marker = Object(("Marker" + std::to_string(i)).c_str());
      markers.push_back(marker);
      game->remainedKnives.push_back(marker);
    }
    rim->target = knives[0];
    game->knifeReciver = rim;
    game->baseLevel = level;
    game->delay = 0.5f;
    game->dAngle = 15;
    target->SetActive(true);
    WinLevelOn(game);
    Step();
  }
  RigidbodyType2D Body(int i) const { return knives[static_cast<size_t>(i)]->GetComponent<Rigidbody2D>()->bodyType; }
  /// The current knife arrives while the target stands at `degrees`.
  void ArriveAt(float degrees) {
    target->transform()->SetLocalEulerAngles({0, 0, degrees});
    rim->SetComplete();
  }

  Reciver* rim = nullptr;
  GameObject* target = nullptr;
  KnifeFallingGameController* game = nullptr;
  std::vector<GameObject*> knives;
  std::vector<GameObject*> markers;
};
}  // namespace

TEST_F(KnifeFallingTest, AKnifeHangsHeldForTheDelayThenFalls) {
  Build(2);
  EXPECT_TRUE(knives[0]->activeSelf());
  EXPECT_FALSE(knives[1]->activeSelf());
  EXPECT_EQ(Body(0), RigidbodyType2D::Static);
  Step(29);
  EXPECT_EQ(Body(0), RigidbodyType2D::Static);
  Step();
  EXPECT_EQ(Body(0), RigidbodyType2D::Dynamic) << "half a second later";
}

TEST_F(KnifeFallingTest, AStuckKnifeTurnsWithTheTargetAndTheNextOneIsDropped) {
  Build(3);
  Step(30);
  ArriveAt(40);
  EXPECT_EQ(knives[0]->transform()->parent(), target->transform());
  EXPECT_EQ(Body(0), RigidbodyType2D::Static);
  EXPECT_FALSE(markers[0]->activeSelf());
  EXPECT_TRUE(markers[1]->activeSelf());
  EXPECT_EQ(game->_knifeIdx, 1);
  EXPECT_EQ(rim->target.get(), knives[1]);
  EXPECT_FALSE(rim->Complete) << "the receiver waits for the next knife";
  EXPECT_TRUE(knives[1]->activeSelf());
  EXPECT_EQ(Body(1), RigidbodyType2D::Static);
  Step(30);
  EXPECT_EQ(Body(1), RigidbodyType2D::Dynamic);
  EXPECT_FALSE(game->Complete);
}

// Target angles at which the knives arrive, in order: the game ends complete, or restarts at
// the knife of `restartAt`.
struct KnifeCase {
  std::vector<float> angles;
  int restartAt;  // -1: no restart
};
void PrintTo(const KnifeCase& c, std::ostream* out) { *out << testing::PrintToString(c.angles); }

class KnifeAnglesTest : public KnifeFallingTest, public testing::WithParamInterface<KnifeCase> {};

TEST_P(KnifeAnglesTest, AKnifeLessThanTheDistanceFromAStuckOneRestartsTheLevel) {
  const KnifeCase& c = GetParam();
  Build(static_cast<int>(c.angles.size()));
  for (size_t i = 0; i < c.angles.size(); ++i) {
    Step(31);
    ArriveAt(c.angles[i]);
    EXPECT_EQ(level->restarting, static_cast<int>(i) == c.restartAt) << "knife " << i;
    if (level->restarting) break;
  }
  EXPECT_EQ(game->Complete, c.restartAt < 0);
  if (c.restartAt >= 0) {
    EXPECT_EQ(game->_angles.size(), static_cast<size_t>(c.restartAt));
    EXPECT_TRUE(markers[static_cast<size_t>(c.restartAt)]->activeSelf()) << "the failed knife keeps its marker";
  }
}

INSTANTIATE_TEST_SUITE_P(KnifeFalling, KnifeAnglesTest,
                         testing::Values(KnifeCase{{0, 90, 100}, 2},      // 10 degrees from the second
                                         KnifeCase{{350, 5}, -1},         // 15 apart the short way: not below 15
                                         KnifeCase{{10, 356}, 1},         // 14 apart the short way round
                                         KnifeCase{{-30, 330}, 1},        // one place written two ways
                                         KnifeCase{{120}, -1},            // a single knife completes
                                         KnifeCase{{0, 180, 90, 270}, -1}));
