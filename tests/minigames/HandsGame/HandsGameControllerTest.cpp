#include "minigames/HandsGame/HandsGameController.h"

#include "tests/minigames/MiniGameFixture.h"

namespace {
constexpr int kFadeFrames = 16;  // alpha 1 falls by 4 x 1/60 a frame: at or below 0 on the 16th

// Three choices (rock, paper, scissors: each beaten by the next), their backgrounds and taps, the
// two revealed hands and the shake trigger, inactive.
class HandsGameTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    game = Object("Hands")->AddComponent<HandsGameController>();
    game->spriteFist = std::make_shared<Sprite>();
    for (int i = 0; i < 3; ++i) {
      const std::string name = "Choice" + std::to_string(i);
      hands[i] = Object(name.c_str())->AddComponent<Image>();
      hands[i]->sprite = std::make_shared<Sprite>();
      hands[i]->transform()->SetLocalEulerAngles({0, 0, 10.0f * static_cast<float>(i + 1)});
      backs[i] = Object((name + "Back").c_str())->AddComponent<Image>();
      taps[i] = MakeTap(name + "Tap");
      game->handImages.push_back(hands[i]);
      game->backGroundImages.push_back(backs[i]);
      game->handTaps.push_back(taps[i]);
    }
    player = Object("Player")->AddComponent<Image>();
    enemy = Object("Enemy")->AddComponent<Image>();
    game->playerImage = player;
    game->enemyImage = enemy;
    GameObject* shakeObject = Object("Shake");
    shake = shakeObject->AddComponent<AxelerometrShake>();
    shakeObject->SetActive(false);
    game->axelerometrShake = shake;
    WinLevelOn(game);
    Step();
  }
  /// A tap on `choice`, the fade, then the shake; the hands are shown in the frame after.
  void PlayRound(int choice) {
    Pulse(taps[choice]);
    Step(kFadeFrames);
    ASSERT_TRUE(shake->gameObject()->activeSelf());
    shake->SetComplete();
    Step();
  }
  /// The second after a lost round, when the round is set back.
  void AfterLoss() {
    Step(61);
    GameWindow::showErrorOnScreenCenter = false;  // as the game screen does after the mark
  }

  HandsGameController* game = nullptr;
  Image* hands[3] = {};
  Image* backs[3] = {};
  Tap* taps[3] = {};
  Image* player = nullptr;
  Image* enemy = nullptr;
  AxelerometrShake* shake = nullptr;
};
}  // namespace

TEST_F(HandsGameTest, TheOpponentWinsFourRoundsWithTheHandBeforeThenLosesTheFifthToTheHandAfter) {
  const int choices[] = {0, 2, 1, 0, 2};
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    const int choice = choices[round];
    PlayRound(choice);
    EXPECT_EQ(player->sprite, hands[choice]->sprite);
    EXPECT_NEAR(player->transform()->localEulerAngles().z, 10.0f * static_cast<float>(choice + 1), 0.01f);
    const int expected = round < 4 ? (choice + 2) % 3 : (choice + 1) % 3;
    EXPECT_EQ(enemy->sprite, hands[expected]->sprite) << "fixed by the choice and the round";
    EXPECT_NEAR(enemy->transform()->localEulerAngles().z, 10.0f * static_cast<float>(expected + 1) + 180, 0.01f);
    if (round < 4) {
      EXPECT_EQ(controller->errorCount, round + 1) << "one mark a lost round";
      EXPECT_TRUE(level->showErrorOnScreenCenter);
      EXPECT_FALSE(game->Complete);
      AfterLoss();
      EXPECT_EQ(game->_currentGameCount, round + 1);
      EXPECT_FALSE(player->gameObject()->activeSelf());
      EXPECT_NEAR(player->transform()->localEulerAngles().z, 270, 0.01f);
      EXPECT_EQ(enemy->sprite, game->spriteFist);
      EXPECT_NEAR(enemy->transform()->localEulerAngles().z, 90, 0.01f);
      EXPECT_FALSE(shake->gameObject()->activeSelf());
      EXPECT_FALSE(shake->Complete);
      EXPECT_EQ(hands[0]->color.a, 1);
    }
  }
  EXPECT_TRUE(game->Complete);
  EXPECT_EQ(controller->errorCount, 4);
}

TEST_F(HandsGameTest, TheChoicesFadeBeforeTheFistsAndATapDuringARoundOrAShakeBeforeOneDoesNothing) {
  shake->SetComplete();  // shaken before any choice: its object is inactive, nobody waits
  shake->Reset();
  Step(30);
  EXPECT_FALSE(player->gameObject()->activeSelf() && player->sprite == game->spriteFist);

  Pulse(taps[1]);
  EXPECT_NEAR(hands[1]->color.a, 1 - 4.0f / 60, 0.001f) << "the fade starts with the tap";
  EXPECT_NEAR(backs[2]->color.a, 1 - 4.0f / 60, 0.001f);
  int frames = 0;
  for (; !shake->gameObject()->activeSelf() && frames < 30; ++frames) {
    EXPECT_GT(hands[0]->color.a, 0) << "no fist while the choices still show";
    Step();
  }
  EXPECT_GE(frames, 14) << "a quarter of a second, give or take the rounding of the sum";
  EXPECT_LE(frames, 15);
  EXPECT_LE(hands[0]->color.a, 0);
  EXPECT_TRUE(shake->gameObject()->activeSelf());
  EXPECT_EQ(player->sprite, game->spriteFist);
  EXPECT_EQ(enemy->sprite, game->spriteFist);

  Pulse(taps[0]);  // another choice mid-round
  shake->SetComplete();
  Step();
  EXPECT_EQ(player->sprite, hands[1]->sprite) << "the first choice is played";
  EXPECT_EQ(controller->errorCount, 1);
}
