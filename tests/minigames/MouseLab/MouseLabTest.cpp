#include "minigames/MouseLab/MouseLab.h"

#include "components/motion/TriggerMotion.h"
#include "components/receivers/Reciver.h"
#include "tests/minigames/MiniGameFixture.h"

using MouseLab::MouseLabCrossing;
using MouseLab::MouseLabGameController;
using Type = MouseLabCrossing::DirectionType;

namespace {
// A mouse at the origin that runs right at 3 units a second (0.05 a frame) to crossing A at
// (1.02, 0), reached on the 20th frame. A's wrong way leads down out of the maze behind
// `wrongDoor`; its right way leads up behind `rightDoor` to crossing B at (1.02, 1), whose only
// corridor, without a door, leads right out of the maze. Both doors start shut. A cat waits off
// the maze until a test puts it in the way.
class MouseLabTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    wrongDoor = Door("WrongDoor", true);
    rightDoor = Door("RightDoor", true);
    b = Object("B", {1.02f, 1, 0})->AddComponent<MouseLabCrossing>();
    b->directions = {{Type::Correct, {1, 0, 0}, nullptr, nullptr}};
    a = Object("A", {1.02f, 0, 0})->AddComponent<MouseLabCrossing>();
    a->directions = {{Type::Correct, {0, 1, 0}, b, rightDoor}, {Type::Incorrect, {0, -1, 0}, nullptr, wrongDoor}};
    mouse = Object("Mouse");
    GameObject* cat = Object("Cat", {0.5f, 5, 0});
    cat->SetActive(false);
    catch_ = cat->AddComponent<Reciver>();
    catch_->target = mouse;
    catch_->radius = 0.2f;
    cat->SetActive(true);
    GameObject* lab = Object("Lab");
    lab->SetActive(false);  // fields are set before it wakes, as a template does
    game = lab->AddComponent<MouseLabGameController>();
    game->mouse = mouse->transform();
    game->currentCrossing = a;
    game->speed = 3;
    game->baseLevel = level;
    game->catRecivers = {catch_};
    lab->SetActive(true);
    Step();
  }
  RotateOnTrigger* Door(const char* name, bool returnOnSecond) {
    RotateOnTrigger* door = Object(name)->AddComponent<RotateOnTrigger>();
    door->returnOnSecond = returnOnSecond;
    return door;
  }
  Vector3 At() const { return mouse->transform()->position(); }

  RotateOnTrigger *wrongDoor = nullptr, *rightDoor = nullptr;
  MouseLabCrossing *a = nullptr, *b = nullptr;
  GameObject* mouse = nullptr;
  Reciver* catch_ = nullptr;
  MouseLabGameController* game = nullptr;
};
}  // namespace

TEST_F(MouseLabTest, TheCrossingPrefersAnOpenWrongWayThenAnyOpenWayThenNone) {
  RotateOnTrigger* stuck = Door("Stuck", false);
  Step();
  struct Case {
    bool wrongOpen, rightOpen;
    const char* taken;  // "wrong", "right" or none
  } cases[] = {{true, true, "wrong"}, {false, true, "right"}, {true, false, "wrong"}, {false, false, nullptr}};
  for (const Case& c : cases) {
    if (wrongDoor->Rotated() != c.wrongOpen) wrongDoor->OnComplete();
    if (rightDoor->Rotated() != c.rightOpen) rightDoor->OnComplete();
    const MouseLabCrossing::Direction* way = a->GetNext();
    const char* taken = !way ? nullptr : way->door.get() == wrongDoor ? "wrong" : "right";
    EXPECT_STREQ(taken, c.taken) << "wrong door open " << c.wrongOpen << ", right door open " << c.rightOpen;
  }

  // A door that turns on every tap, authored without returnOnSecond, never reads as open.
  a->directions = {{Type::Incorrect, {0, -1, 0}, nullptr, stuck}};
  stuck->OnComplete();
  EXPECT_EQ(a->GetNext(), nullptr);
  EXPECT_NEAR(stuck->transform()->localEulerAngles().z, 90, 1e-3f) << "turned all the same";

  // Among open ways of one kind the first in the list wins, whatever its door.
  a->directions = {{Type::Correct, {0, 1, 0}, nullptr, nullptr}, {Type::Correct, {0, -1, 0}, nullptr, nullptr}};
  EXPECT_EQ(a->GetNext(), &a->directions[0]);
}

TEST_F(MouseLabTest, TheMouseWaitsForTheStartThenRunsThroughTheOpenDoorAndOnForEver) {
  rightDoor->OnComplete();
  Step(10);
  EXPECT_EQ(At(), (Vector3{0, 0, 0})) << "idle until StartGame";
  EXPECT_FALSE(game->enabled());

  game->StartGame();
  Step(10);
  EXPECT_NEAR(At().x, 0.5f, 1e-4f) << "speed times the frame time, along the start direction";
  Step(9);  // 0.95 from the start: within 0.1 of A, so the next frame turns
  EXPECT_EQ(game->currentCrossing.get(), a);
  Step();
  EXPECT_EQ(game->currentCrossing.get(), b);
  EXPECT_EQ(game->_direction, (Vector3{0, 1, 0}));
  EXPECT_NEAR(At().x, 0.95f, 1e-4f) << "it turns where it is, short of the crossing";

  Step(20);  // up to B, then right out of the maze
  EXPECT_EQ(game->currentCrossing.get(), nullptr);
  EXPECT_EQ(game->_direction, (Vector3{1, 0, 0}));
  Step(600);
  EXPECT_NEAR(At().y, 0.95f, 0.05f);
  EXPECT_GT(At().x, 25) << "no crossing stops it any more";
  EXPECT_FALSE(level->restarting);
}

TEST_F(MouseLabTest, OnlyTheDoorsAtTheMomentOfArrivalCount) {
  game->StartGame();
  wrongDoor->OnComplete();  // opened, and shut again before the mouse arrives
  rightDoor->OnComplete();
  Step(10);
  wrongDoor->OnComplete();
  Step(15);
  EXPECT_EQ(game->_direction, (Vector3{0, 1, 0})) << "the right way, the wrong one being shut again";
}

TEST_F(MouseLabTest, ADeadEndRestartsTheLevelAtOnceAndStopsTheMouse) {
  game->StartGame();
  Step(19);
  EXPECT_FALSE(level->restarting);
  Step();
  EXPECT_TRUE(level->restarting) << "on the frame it reaches the shut crossing";
  EXPECT_FALSE(game->enabled());
  const Vector3 stopped = At();
  Step(5);
  EXPECT_EQ(At(), stopped);
}

TEST_F(MouseLabTest, ACatThatCatchesTheMouseStopsIt) {
  catch_->transform()->SetPosition({0.5f, 0, 0});
  game->StartGame();
  Step(30);
  EXPECT_TRUE(catch_->Complete);
  EXPECT_FALSE(game->enabled());
  EXPECT_LT(At().x, 0.5f);
  EXPECT_FALSE(level->restarting) << "the level's own wiring of the cat decides the loss";
}
