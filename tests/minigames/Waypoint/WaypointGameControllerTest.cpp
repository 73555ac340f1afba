#include "minigames/Waypoint/WaypointGameController.h"

#include <string>
#include <vector>

#include "components/input/TapAndMove.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
constexpr Color kOriginal{0.8f, 0.8f, 0.8f, 1}, kCorrect{0, 1, 0, 1};

// Three boxes in a row, 2 units wide and touching (A at x -2, B at 0, C at 2), and the last box
// L, a drag with its picture on its first child, below them at (0, -4).
class WaypointTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    game = Object("Game")->AddComponent<WaypointGameController>();
    game->originalColor = kOriginal, game->correctColor = kCorrect;
    line = Object("Stroke")->AddComponent<LineRenderer>();
    game->lineRenderer = line;
    for (int i = 0; i < 3; ++i) {
      GameObject* o = Object(std::string(1, char('A' + i)).c_str(), {-2.0f + 2.0f * i, 0, 0});
      o->AddComponent<Image>()->color = kOriginal;
      boxes.push_back(Box(o));
    }
    GameObject* last = Object("L", {0, -4, 0});
    last->AddComponent<Image>();
    lastPicture = GameObject::Create("Picture", last->transform())->AddComponent<Image>();
    lastPicture->color = kOriginal;
    drag = last->AddComponent<TapAndMove>();
    game->removeLine = drag;
    boxes.push_back(Box(last));
    for (BoxCollider2D* box : boxes) game->colliders.push_back(box);
    Step();
  }
  static BoxCollider2D* Box(GameObject* o) {
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = {2, 2};
    box->isTrigger = true;
    return box;
  }
  /// The finger down at the first point, then a frame at each further point.
  void Draw(const std::vector<Vector3>& points) {
    Down(0, points.front());
    Step();
    for (size_t i = 1; i < points.size(); ++i) {
      Move(0, points[i]);
      Step();
    }
  }
  std::vector<int> Counts() const { return game->tapCounts; }
  Color ColorOf(int box) const {
    return box == 3 ? lastPicture->color : boxes[static_cast<size_t>(box)]->GetComponent<Image>()->color;
  }

  WaypointGameController* game = nullptr;
  LineRenderer* line = nullptr;
  TapAndMove* drag = nullptr;
  Image* lastPicture = nullptr;
  std::vector<BoxCollider2D*> boxes;
};
}  // namespace

TEST_F(WaypointTest, AStrokeThroughEveryBoxButTheLastCompletes) {
  Draw({{-2.5f, 0, 0}, {-1.5f, 0, 0}, {-0.5f, 0, 0}, {0.5f, 0, 0}, {1.5f, 0, 0}, {2.5f, 0, 0}});
  EXPECT_TRUE(game->Complete);
  EXPECT_EQ(Counts(), (std::vector<int>{1, 1, 1, 0}));
  EXPECT_EQ(ColorOf(0), kCorrect);
  EXPECT_EQ(ColorOf(2), kCorrect);
  EXPECT_EQ(ColorOf(3), kOriginal);
  EXPECT_EQ(line->positionCount(), 6);
  // Lifting the finger still clears the drawing; the trigger stays complete.
  Up(0);
  Step(2);
  EXPECT_TRUE(game->Complete);
  EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(ColorOf(0), kOriginal);
  EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(WaypointTest, EnteringTheLastBoxTooDoesNotComplete) {
  Draw({{0, -4, 0}, {-2, -1, 0}, {-2, 0, 0}, {0, 0, 0}, {2, 0, 0}});
  EXPECT_FALSE(game->Complete);
  EXPECT_EQ(Counts(), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(ColorOf(3), kCorrect);
}

// One piece of stroke crossing two boxes enters both, nearest first.
TEST_F(WaypointTest, AFastPieceEntersEveryBoxItCrossesInOrder) {
  Draw({{-2.5f, 0, 0}, {2.5f, 0, 0}});
  EXPECT_EQ(Counts(), (std::vector<int>{1, 1, 1, 0}));
  EXPECT_EQ(game->_lastBoxCollider2D.get(), boxes[2]);
  EXPECT_TRUE(game->Complete);
}

TEST_F(WaypointTest, ASecondEntryClearsEverything) {
  Draw({{-2.5f, 0, 0}, {-0.5f, 0, 0}, {-1.5f, 0, 0}});
  EXPECT_FALSE(game->Complete);
  EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(ColorOf(0), kOriginal);
  EXPECT_EQ(ColorOf(1), kOriginal);
  EXPECT_EQ(game->_points.size(), 1u);  // the stroke starts again from the finger
}

// Moves of under 5 pixels make no piece of stroke and test no box.
TEST_F(WaypointTest, MovesUnderFivePixelsAreNotStrokes) {
  Draw({{-1.04f, 0, 0}, {-1.02f, 0.03f, 0}});  // 2 and 3 pixels
  EXPECT_EQ(game->_points.size(), 1u);
  EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0}));
  Move(0, {-0.9f, 0, 0});
  Step();
  EXPECT_EQ(game->_points.size(), 2u);
  EXPECT_EQ(Counts(), (std::vector<int>{1, 1, 0, 0}));
}

// Wandering inside the box it is in counts nothing; once the stroke is more than 10 units from
// its last contact with no piece touching the box, the box is forgotten, and coming back into it
// is a second entry.
TEST_F(WaypointTest, ABoxLeftFarBehindIsForgottenAndReenteringItClears) {
  Draw({{-2.5f, 0.5f, 0}, {-1.5f, -0.5f, 0}, {-2.5f, -0.5f, 0}, {-1.5f, 0.5f, 0}});
  EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0, 0}));
  Move(0, {-5, 9, 0});  // out of A's top: the ray still starts inside A
  Step();
  EXPECT_EQ(game->_lastBoxCollider2D.get(), boxes[0]);
  Move(0, {5, 9, 0});  // over 10 units from the contact, crossing nothing
  Step();
  EXPECT_EQ(game->_lastBoxCollider2D.get(), nullptr);
  EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0, 0}));
  Move(0, {-2, 0.9f, 0});  // back into A through nothing else
  Step();
  EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(WaypointTest, DrawingPausesWhileTheLastBoxIsDragged) {
  Draw({{-2.5f, 0, 0}, {-1.5f, 0, 0}});
  const size_t points = game->_points.size();
  drag->isTracking = true;
  Move(0, {0.5f, 0, 0});
  Step();
  EXPECT_EQ(game->_points.size(), points);
  EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0, 0}));
}

// A popup over the level clears the stroke every frame it is open.
TEST_F(WaypointTest, APopupClearsTheStroke) {
  GameObject* screen = GameObject::Create("GameWindow");
  auto* window = screen->AddComponent<GameWindow>();
  GameObject* popup = GameObject::Create("Hint", screen->transform());
  popup->SetActive(false);
  window->completeWidget = popup;
  game->_gameWindow = window;
  Draw({{-2.5f, 0, 0}, {-0.5f, 0, 0}});
  ASSERT_EQ(Counts(), (std::vector<int>{1, 1, 0, 0}));
  popup->SetActive(true);
  Move(0, {0.5f, 0, 0});
  Step();
  EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(ColorOf(1), kOriginal);
  EXPECT_TRUE(game->_points.empty());
}
