/*
 * Plays a sling with three paint balls and checks which balloon a shot colours, when the aim is
 * visible and when a miss restarts the level. Load drops a ball on the pocket so that its receiver
 * takes it in; ShootAt then pulls the pocket and lets go. The target is chosen on the release, but
 * the colour appears only when the flight ends 30 frames later. A release without a loaded ball
 * shoots nothing, so Load has to come first.
 */
#include "minigames/ColorSling/ColorSlingGame.h"

#include "components/effects/Lines.h"
#include "components/input/TapAndMove.h"
#include "components/receivers/Reciver.h"
#include "engine/core/Debug.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/Sling/SlingGames.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// The pocket rests at (0, -5) and springs back when let go; the marker starts at (0, 2) and
// moves 3 units for every unit of pull. Three grey balloons hang at the top: A at (0, 8) and B
// at (1, 8), whose radii of 1.5 overlap, and C at (-4, 6). Flights take 30 frames.
constexpr Vector3 kRest{0, -5, 0}, kAimStart{0, 2, 0};

class ColorSlingTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    pocket = Object("Pocket", kRest)->AddComponent<SlingTapAndMove>();
    pocket->returnToStartAfterUntup = true;
    flight = Object("Flight")->transform();
    const Vector3 spots[] = {{0, 8, 0}, {1, 8, 0}, {-4, 6, 0}};
    for (int i = 0; i < 3; ++i) {
      targets.push_back(Object("Balloon")->AddComponent<Reciver>());
      targets.back()->transform()->SetPosition(spots[i]);
      targets.back()->radius = 1.5f;
      // colored[i] goes with targets[i] and stays hidden until a ball has landed there.
      colored.push_back(Object("Colored"));
      colored.back()->SetActive(false);
    }
    GameObject* line = Object("AimLine");
    line->SetActive(false);
    GameObject* prefab = Object("LinePrefab");
    prefab->AddComponent<LineRenderer>();
    prefab->SetActive(false);
    aimLine = line->AddComponent<DrawLine>();
    aimLine->fromTransform = pocket->transform(), aimLine->linePrefab = prefab->GetComponent<LineRenderer>();

    GameObject* marker = Object("Aim", kAimStart);
    marker->AddComponent<SpriteRenderer>();
    marker->SetActive(false);
    aim = marker->AddComponent<AimController>();
    // 6 over 2 gives the marker its 3 units for every unit of pull, the ratio that ShootAt divides
    // by.
    aim->ballMaxRadius = 2, aim->aimMaxRadius = 6, aim->ball = pocket->transform();
    aimLine->toTransform = aim->transform();

    // The loads refer to the pocket, the marker, the targets and the coloured pictures, so they
    // are made after these and before the game's list of receivers is filled.
    for (int i = 0; i < 3; ++i) MakeLoad(i);
    GameObject* o = Object("Sling");
    o->SetActive(false);
    game = o->AddComponent<Sling3GameController>();
    game->baseLevel = level, game->aim = aim, game->aimLine = aimLine;
    for (Reciver* r : recivers) game->recivers.push_back(r);
    // The sling comes last, so the line and the marker are already active when it starts.
    for (GameObject* g : {line, marker, o}) g->SetActive(true);
    Step();
  }

  /// Loose ball i below the sling, and its loading receiver in the pocket.
  void MakeLoad(int i) {
    GameObject* loose = Object("Paint", {-4.0f + 4 * i, -9.5f, 0});  // out of the pulled pocket's reach
    loose->AddComponent<TapAndMove>();
    GameObject* picture = GameObject::Create("Blob", loose->transform());
    picture->AddComponent<SpriteRenderer>();
    loose->SetActive(false);
    auto* b = loose->AddComponent<SlingBall3>();
    b->slingTapAndMove = pocket, b->aim = aim->transform(), b->speed = 2.1f;
    b->ball = picture->transform(), b->newTransform = flight;
    for (int k = 0; k < 3; ++k) b->targets.push_back(targets[k]), b->coloredTargets.push_back(colored[k]);
    // The ball waits disabled; being loaded switches it on and its TapAndMove off.
    b->SetEnabled(false);
    loose->SetActive(true);
    balls.push_back(b);
    GameObject* slot = GameObject::Create("Slot", pocket->transform());
    auto* r = slot->AddComponent<Reciver>();
    // Ties this slot to ball i, so each ball has a receiver of its own.
    r->radius = 1, r->target = loose;
    recivers.push_back(r);
  }

  /// Drops loose ball i onto the pocket; the receiver takes it in the next frame.
  void Load(int i) {
    balls[i]->transform()->SetPosition(pocket->transform()->position());
    Step();
  }
  /// Pulls the pocket so that the marker stands on `point`, and lets go.
  void ShootAt(Vector3 point) {
    // The marker moves opposite to the pull and three times as far, so the offset is divided by 3
    // and subtracted. For (-4, 6) the offset is (-4, 4) and the pocket goes to about (1.33,
    // -6.33), a pull of 1.89.
    const Vector3 to = kRest - (point - kAimStart) / 3;
    Press(pocket, 0, kRest);
    Move(0, (kRest + to) * 0.5f);
    Step();
    Move(0, to);
    // The marker gets frames to follow the pocket before the release fixes the shot.
    Step(2);
    Release(pocket, 0);
  }
  // The line is asked only if the marker is enabled, and _currentLine must exist by then.
  bool Aiming() const { return aim->GetComponent<SpriteRenderer>()->enabled() && aimLine->_currentLine->enabled(); }
  bool ReciversShown() const {
    for (Reciver* r : recivers)
      if (!r->gameObject()->activeSelf()) return false;
    return true;
  }

  SlingTapAndMove* pocket = nullptr;
  Transform* flight = nullptr;
  DrawLine* aimLine = nullptr;
  AimController* aim = nullptr;
  Sling3GameController* game = nullptr;
  std::vector<Reciver*> targets, recivers;
  std::vector<GameObject*> colored;
  std::vector<SlingBall3*> balls;
};
}  // namespace

TEST_F(ColorSlingTest, ALoadedBallIsShotOnTheReleaseAndColoursTheBalloonItHits) {
  EXPECT_FALSE(Aiming()) << "hidden until a ball is loaded";
  Load(2);
  EXPECT_FALSE(ReciversShown());
  SlingBall3* ball = balls[2];
  EXPECT_EQ(ball->transform()->parent(), pocket->transform());
  EXPECT_FALSE(ball->GetComponent<TapAndMove>()->enabled());
  EXPECT_TRUE(ball->enabled());
  EXPECT_EQ(aim->Ball(), ball->transform());
  EXPECT_TRUE(Aiming());

  ShootAt({-4, 6, 0});
  EXPECT_TRUE(ball->_isShot) << "on the release, before the pocket springs back";
  EXPECT_TRUE(pocket->isReturning);
  EXPECT_NEAR(ball->_endPosition.x, -4, 1e-3f);
  EXPECT_NEAR(ball->_endPosition.y, 6, 1e-3f);
  EXPECT_EQ(ball->_targetHit, 2);
  EXPECT_FALSE(targets[2]->enabled()) << "hit once only";
  EXPECT_FALSE(Aiming());
  // Switched off in mid-flight so that the check after the landing can see it switched on again.
  targets[0]->gameObject()->SetActive(false);
  // One frame short of the landing, so the colour must still be missing.
  Step(29);
  EXPECT_FALSE(colored[2]->activeSelf());
  Step();
  EXPECT_TRUE(colored[2]->activeSelf());
  EXPECT_TRUE(ReciversShown());
  EXPECT_FALSE(ball->gameObject()->activeSelf());
  EXPECT_FALSE(ball->ball->gameObject()->activeSelf());
  for (Reciver* t : targets) EXPECT_TRUE(t->gameObject()->activeSelf()) << "the ball's end shows every target";
  EXPECT_FALSE(level->restarting);
}

TEST_F(ColorSlingTest, TheEarlierFreeBalloonIsHitAndAHitBalloonAloneIsAMiss) {
  struct Case {
    Vector3 marker;
    int hit;
  };
  // (0.3, 8) lies within both A and B; (-1.2, 8) within A alone.
  const Case cases[] = {{{0.3f, 8, 0}, 0}, {{0.3f, 8, 0}, 1}, {{-1.2f, 8, 0}, -1}};
  // (0.3, 8) is 0.3 from A and 0.7 from B, both within 1.5: the first ball takes A, the earlier
  // one, and the second takes B because A is spent. (-1.2, 8) is 1.2 from the spent A but 2.2 from
  // B, so the third ball hits nothing and gets -1.
  for (int i = 0; i < 3; ++i) {
    Load(i);
    ShootAt(cases[i].marker);
    EXPECT_EQ(balls[i]->_targetHit, cases[i].hit) << "ball " << i;
    // Load drops the next ball where the pocket is, so the pocket must have come to rest.
    Step(40);  // the flight, and the pocket back at rest
  }
  EXPECT_TRUE(colored[0]->activeSelf());
  EXPECT_TRUE(colored[1]->activeSelf());
  EXPECT_FALSE(colored[2]->activeSelf());
  EXPECT_TRUE(level->restarting) << "the miss restarts the level";
  EXPECT_TRUE(ReciversShown());
}

TEST_F(ColorSlingTest, ReleasingThePocketWithNoBallLoadedShootsNothing) {
  ShootAt({0, 8, 0});
  // Longer than a flight, so a shot or a restart would have shown by now.
  Step(40);
  for (SlingBall3* b : balls) EXPECT_FALSE(b->_isShot);
  for (Reciver* t : targets) EXPECT_TRUE(t->enabled());
  EXPECT_FALSE(level->restarting);
}
