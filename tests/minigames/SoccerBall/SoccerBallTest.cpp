#include "minigames/SoccerBall/SoccerBall.h"

#include "components/receivers/Reciver.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Image.h"
#include "engine/render/Shapes.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// A floating ball at x 1 that rolls 2 units out and turns to 90 degrees, watched by two
// receivers on it: one waits for a boot (the kicking picture), one for a glove. Stepped at 60
// frames a second.
class SoccerBallTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    kick = Shapes::Get(ShapeKind::Circle, Color::white());
    boot = Piece("Boot", kick, {5, 0, 0});
    glove = Piece("Glove", Shapes::Get(ShapeKind::Star, Color::white()), {-5, 0, 0});
    ball = Object("Ball", {1, 0, 0});
    ball->SetActive(false);  // fields are set before it wakes, as a template does
    body = ball->AddComponent<Rigidbody2D>();
    body->gravityScale = 0;
    soccer = ball->AddComponent<SoccerBall>();
    soccer->velocity = 2;
    soccer->angularVelocity = 90;
    soccer->recivers = {Receiver("BootSpot", boot), Receiver("GloveSpot", glove)};
    soccer->correctSprite = kick;
    ball->SetActive(true);
    Step();
  }
  GameObject* Piece(const char* name, std::shared_ptr<Sprite> sprite, Vector3 at) {
    GameObject* piece = Object(name, at);
    piece->AddComponent<Image>()->sprite = std::move(sprite);
    return piece;
  }
  Reciver* Receiver(const char* name, GameObject* target) {
    Reciver* r = Object(name, {1, 0, 0})->AddComponent<Reciver>();
    r->target = target;
    r->radius = 0.5f;
    return r;
  }
  /// Drops a piece on the ball: its receiver completes on the next frame.
  void Drop(GameObject* piece) {
    piece->transform()->SetPosition({1, 0, 0});
    Step();
  }
  float X() const { return ball->transform()->position().x; }
  float Angle() const { return ball->transform()->localEulerAngles().z; }

  std::shared_ptr<Sprite> kick;
  GameObject *boot = nullptr, *glove = nullptr, *ball = nullptr;
  Rigidbody2D* body = nullptr;
  SoccerBall* soccer = nullptr;
};
}  // namespace

TEST_F(SoccerBallTest, AWrongPictureRollsTheBallOutForASecondAndBackForASecond) {
  EXPECT_FALSE(soccer->enabled()) << "no roll before a picture arrives";
  Drop(glove);
  EXPECT_TRUE(soccer->enabled());
  Step(30);
  EXPECT_NEAR(X(), 2, 0.05f) << "half way out";
  EXPECT_NEAR(Angle(), 45, 2);
  Step(30);
  EXPECT_NEAR(X(), 3, 1e-4f) << "the far end";
  EXPECT_NEAR(Angle(), 90, 1e-3f);
  Step(1);  // sixty frame times add up to a hair under or over 1: the turn is on this frame or the last
  EXPECT_FALSE(soccer->_forwardRotation);
  Step(61);
  EXPECT_FALSE(soccer->enabled()) << "the roll is over";
  EXPECT_NEAR(X(), 1, 1e-5f) << "back where it started";
  EXPECT_NEAR(Angle(), 0, 1e-4f);
  EXPECT_EQ(body->velocity().x, 0) << "no push";
}

TEST_F(SoccerBallTest, ASecondRollDuringARollStartsAgainFromTheBeginning) {
  soccer->StartRotation();
  Step(80);  // out and 20 frames on the way back
  ASSERT_FALSE(soccer->_forwardRotation);
  soccer->StartRotation();
  EXPECT_EQ(soccer->_iterator, 0);
  EXPECT_TRUE(soccer->_forwardRotation);
  Step(60);
  EXPECT_NEAR(X(), 3, 1e-4f) << "a whole second out again";
}

TEST_F(SoccerBallTest, TheKickingPicturePushesTheBallLeftAndLeavesTheRollAlone) {
  Drop(boot);
  EXPECT_FALSE(soccer->enabled());
  EXPECT_EQ(soccer->_iterator, 0);
  Step(2);
  EXPECT_LT(body->velocity().x, -1) << "pushed to the left";
  const float speed = body->velocity().x;
  Step(10);
  EXPECT_NEAR(body->velocity().x, speed, 1e-3f) << "a push for one step, not a steady force";
  EXPECT_LT(X(), 0.8f);
}

TEST_F(SoccerBallTest, WhileARollRunsItsWritesOverrideThePhysicsMotionInX) {
  body->SetVelocity({-3, 1});
  soccer->StartRotation();
  Step(60);
  EXPECT_NEAR(X(), 3, 1e-4f) << "x follows the roll, not the velocity";
  EXPECT_GT(ball->transform()->position().y, 0.5f) << "y is left to the physics";
}
