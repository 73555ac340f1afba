#include "minigames/PuzzleField/PuzzleField.h"

#include <algorithm>
#include <string>
#include <vector>

#include "components/motion/SliderAgent.h"
#include "engine/core/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
bool Logged(const LogCapture& log, const std::string& line) {
  return std::any_of(log.entries().begin(), log.entries().end(), [&](const LogEntry& e) { return e.text == line; });
}

// A tray of `pieces` slots 2 units wide, its right edge at x = 5 and its middle at y = -6, with
// a board band around y = 2 that reaches down to y = -4; everything in world units.
class PuzzleFieldTest : public MiniGameFixture {
 protected:
  static constexpr float kSlot = 2, kTrayY = -6, kRight = 5;

  void Build(int pieces) {
    GameObject* bandObject = GameObject::CreateWith<RectTransform>("Band", level->transform());
    bandObject->transform()->SetPosition({0, 2, 0});
    band = bandObject->AddComponent<PuzzleFieldReciver>();
    band->radius = 6;
    band->changeParent = true;

    GameObject* root = GameObject::CreateWith<RectTransform>("Tray", level->transform());
    root->SetActive(false);
    auto* rect = static_cast<RectTransform*>(root->transform());
    rect->SetPivot({1, 0.5f});
    rect->SetSizeDelta({10, 2});
    rect->SetPosition({kRight, kTrayY, 0});
    tray = rect;
    drag = root->AddComponent<PuzzleFieldTapAndMove>();
    drag->usePointerExit = true;
    drag->useMaxRadius = true;
    drag->_sqrTrashHold = 0.04f;
    field = root->AddComponent<PuzzleFieldController>();
    drag->_controller = field;
    field->puzzleDistance = kSlot;
    field->fieldReciver = band;
    agent = root->AddComponent<SliderAgent>();
    GameObject* knob = GameObject::CreateWith<RectTransform>("Knob", level->transform());
    agent->target = static_cast<RectTransform*>(knob->transform());
    agent->targetEndPosition = {3, 0, 0};
    field->slider = agent;
    for (const char* side : {"Left", "Right"}) {
      GameObject* shadow = Object(side);
      (side[0] == 'L' ? drag->leftShadow : drag->rightShadow) = shadow;
    }

    for (int i = 0; i < pieces; ++i) {
      GameObject* o = GameObject::CreateWith<RectTransform>("Piece" + std::to_string(i), tray);
      auto* r = static_cast<RectTransform*>(o->transform());
      r->SetAnchorMin({1, 0.5f});
      r->SetAnchorMax({1, 0.5f});
      r->SetAnchoredPosition({-kSlot * (pieces - i) + 0.3f, 0});  // roughly in place, in order
      o->AddComponent<Image>()->raycastTarget = false;
      o->AddComponent<BoxCollider2D>()->size = {1.6f, 1.6f};
      piece.push_back(o->AddComponent<PuzzleTapAndMove>());
      band->targets.emplace_back(o);
    }
    root->SetActive(true);
    Step();
  }
  float TrayX() const { return tray->position().x; }
  Vector3 PiecePosition(int i) const { return piece[static_cast<size_t>(i)]->transform()->position(); }
  std::vector<std::string> TrayOrder() const {
    std::vector<std::string> names;
    for (const Ref<RectTransform>& r : field->_children) names.push_back(r->gameObject()->name);
    return names;
  }
  /// The tray's pointer exit at a finger's world point.
  void Exit(Vector3 world) {
    event.pointerId = 0;
    event.position = Screen(world);
    drag->OnPointerExit(event);
  }

  PuzzleFieldReciver* band = nullptr;
  RectTransform* tray = nullptr;
  PuzzleFieldTapAndMove* drag = nullptr;
  PuzzleFieldController* field = nullptr;
  SliderAgent* agent = nullptr;
  std::vector<PuzzleTapAndMove*> piece;
};

struct LayoutCase {
  int pieces;
  float width, maxRadius, sliderTravel;
};

class PuzzleFieldLayoutTest : public PuzzleFieldTest, public testing::WithParamInterface<LayoutCase> {};

// The tray counts at least three slots; the scroll range is what lies beyond three and a half.
// Three pieces or fewer do not scroll (the bare formula turns negative there).
TEST_P(PuzzleFieldLayoutTest, TheTrayLaysItsPiecesOutFromItsRightEdgeAndScrollsByWhatLiesBeyondTheScreen) {
  const LayoutCase& c = GetParam();
  Build(c.pieces);
  EXPECT_FLOAT_EQ(tray->sizeDelta().x, c.width);
  EXPECT_FLOAT_EQ(tray->sizeDelta().y, 2);
  EXPECT_FLOAT_EQ(drag->maxRadius, c.maxRadius);
  EXPECT_FLOAT_EQ(drag->DeltaStartPosition().x, c.maxRadius);
  EXPECT_FLOAT_EQ(agent->AgentEndPosition().x, c.sliderTravel);
  for (int i = 0; i < c.pieces; ++i) EXPECT_NEAR(PiecePosition(i).x, kRight - kSlot * (c.pieces - i - 0.5f), 1e-4f) << i;

  // Pushed far to the right and far to the left, the tray stays within its range.
  for (float push : {20.0f, -20.0f}) {
    tray->SetPosition({kRight + push, kTrayY, 0});
    Step();
    EXPECT_NEAR(TrayX(), push > 0 ? kRight + 2 * c.maxRadius : kRight, 1e-4f) << push;
  }
}

INSTANTIATE_TEST_SUITE_P(Pieces, PuzzleFieldLayoutTest,
                         testing::Values(LayoutCase{5, 10, 1.5f, 3}, LayoutCase{4, 8, 0.5f, 1}, LayoutCase{3, 6, 0, 0},
                                         LayoutCase{2, 6, 0, 0}, LayoutCase{1, 6, 0, 0}),
                         [](const auto& info) { return std::to_string(info.param.pieces); });

TEST_F(PuzzleFieldTest, ASidewaysPullPastTheThresholdScrollsTheTrayAndNothingElseMovesIt) {
  Build(5);
  Press(drag, 0, {0, kTrayY, 0});
  const float rest = TrayX();
  Move(0, {0.15f, kTrayY, 0});  // 0.0225 squared: below the threshold
  Step();
  EXPECT_FLOAT_EQ(TrayX(), rest);
  Move(0, {0.5f, kTrayY + 0.7f, 0});  // more up than sideways
  Step();
  EXPECT_FLOAT_EQ(TrayX(), rest);
  EXPECT_FALSE(drag->_trashHoldComplete);
  Move(0, {1.5f, kTrayY + 0.7f, 0});  // passed: the tray follows from here, without a jump
  Step();
  EXPECT_TRUE(drag->_trashHoldComplete);
  EXPECT_NEAR(TrayX(), rest + 1, 1e-4f);
  EXPECT_FLOAT_EQ(tray->position().y, kTrayY);
  Move(0, {1.5f, kTrayY + 3, 0});  // straight up: the tray keeps its place
  Step();
  EXPECT_NEAR(TrayX(), rest + 1, 1e-4f);
  EXPECT_FLOAT_EQ(tray->position().y, kTrayY);
  Move(0, {9, kTrayY, 0});  // far right: held at the end of its range
  Step();
  EXPECT_NEAR(TrayX(), rest + 3, 1e-4f);
  EXPECT_FALSE(drag->leftShadow->activeSelf());  // the left edge is back on the screen
  EXPECT_TRUE(drag->rightShadow->activeSelf());
  Release(drag, 0);
  EXPECT_FALSE(drag->isTracking);
}

TEST_F(PuzzleFieldTest, APullUpOutOfTheTrayHandsTheFingerToThePieceUnderThePress) {
  Build(5);
  LogCapture log;
  const Vector3 start = PiecePosition(3);
  Press(drag, 0, start);
  Move(0, {start.x + 0.2f, kTrayY + 1.2f, 0});
  Step();
  Exit({start.x + 0.2f, kTrayY + 1.2f, 0});
  Step();  // the hand-over and the piece's first late update come in one frame
  PuzzleTapAndMove* taken = piece[3];
  EXPECT_TRUE(taken->onEnterActive);
  EXPECT_TRUE(taken->isTracking);
  EXPECT_EQ(taken->touchId, 0);
  EXPECT_TRUE(taken->GetComponent<Image>()->raycastTarget);
  EXPECT_TRUE(Logged(log, "On pointer enter Piece3"));
  EXPECT_NEAR(PiecePosition(3).x, start.x + 0.2f, 1e-4f);
  EXPECT_FALSE(drag->isTracking);  // the tray lets go of the finger

  // The piece follows the finger from there, joins the board and leaves the tray's row.
  Move(0, {1, 0, 0});
  Step(2);
  EXPECT_NEAR(PiecePosition(3).x, 1, 1e-3f);
  EXPECT_NEAR(PiecePosition(3).y, 0, 1e-3f);
  EXPECT_EQ(taken->transform()->parent(), band->transform());
  ASSERT_EQ(field->puzzlesOnField.size(), 1u);
  EXPECT_EQ(TrayOrder(), (std::vector<std::string>{"Piece0", "Piece1", "Piece2", "Piece4"}));
  EXPECT_FLOAT_EQ(drag->maxRadius, 0.5f);

  // The release goes to the tray, which took the press: the piece notices no finger is down.
  Up(0);
  Step();
  EXPECT_FALSE(taken->onEnterActive);
  EXPECT_FALSE(taken->isTracking);
  EXPECT_TRUE(Logged(log, "Deactivating in update Piece3"));
  EXPECT_NEAR(PiecePosition(3).x, 1, 1e-3f);  // it stays where it was let go
}

struct ExitCase {
  const char* what;
  Vector3 move;    // from the press on piece 3
  bool scrolled;   // the finger passed the threshold sideways first
};

TEST_F(PuzzleFieldTest, OnlyAnUpwardPullThatHasNotScrolledHandsOver) {
  const ExitCase cases[] = {
      {"below the tray's middle", {0.1f, -0.9f, 0}, false},
      {"more sideways than up", {1.2f, 1, 0}, false},
      {"off the screen", {-20, 30, 0}, false},
      {"after scrolling", {0.3f, 1.2f, 0}, true},
  };
  Build(5);
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Vector3 start = PiecePosition(3);
    Press(drag, 0, start);
    if (c.scrolled) {
      Move(0, {start.x + 1, start.y, 0});
      Step();
      ASSERT_TRUE(drag->_trashHoldComplete);
    }
    Exit(start + c.move);
    EXPECT_FALSE(piece[3]->onEnterActive);
    EXPECT_FALSE(piece[3]->isTracking);
    EXPECT_FALSE(piece[3]->GetComponent<Image>()->raycastTarget);
    EXPECT_FALSE(drag->isTracking);  // the exit ends the tray's drag all the same
    Up(0);
    Step();
  }
}

TEST_F(PuzzleFieldTest, APieceTakenOffTheBoardSlotsBackIntoTheTrayWhereItWasLetGo) {
  Build(5);
  LogCapture log;
  int completions = 0;
  band->onComplete.Add([&] { ++completions; });
  // Two pieces lifted onto the board by code, one a frame (each lift lays the tray out again).
  for (int i : {0, 4}) {
    piece[static_cast<size_t>(i)]->transform()->SetPosition({-2.0f + i, 1, 0});
    piece[static_cast<size_t>(i)]->GetComponent<Image>()->raycastTarget = true;
    Step();
  }
  // Each piece that joins the board, and once more the band's own completion at the first.
  EXPECT_EQ(completions, 3);
  EXPECT_TRUE(band->Complete);
  EXPECT_EQ(field->puzzlesOnField.size(), 2u);
  EXPECT_EQ(TrayOrder(), (std::vector<std::string>{"Piece1", "Piece2", "Piece3"}));
  EXPECT_FLOAT_EQ(drag->maxRadius, 0);

  // Piece 4 dragged down between pieces 1 and 2 of the tray leaves the board.
  Press(piece[4], 0, PiecePosition(4));
  const float between = (PiecePosition(1).x + PiecePosition(2).x) / 2;
  Move(0, {between, kTrayY, 0});
  Step(2);
  EXPECT_FALSE(piece[4]->isTracking);  // the drag ends as it leaves the board
  EXPECT_EQ(piece[4]->transform()->parent(), tray);
  EXPECT_FALSE(piece[4]->GetComponent<Image>()->raycastTarget);
  EXPECT_EQ(field->puzzlesOnField.size(), 1u);
  EXPECT_EQ(TrayOrder(), (std::vector<std::string>{"Piece1", "Piece4", "Piece2", "Piece3"}));
  EXPECT_NEAR(PiecePosition(4).x, kRight - kSlot * 2.5f, 1e-4f);
  EXPECT_NEAR(PiecePosition(4).y, kTrayY, 1e-4f);
  EXPECT_FLOAT_EQ(drag->maxRadius, 0.25f * kSlot);
  EXPECT_EQ(completions, 3);
  Up(0);
  Step();
}

TEST_F(PuzzleFieldTest, ThePieceDragLogsItsHandOverSteps) {
  Build(1);
  LogCapture log;
  PuzzleTapAndMove* p = piece[0];
  p->OnPointerEnter(event);  // not active: nothing
  EXPECT_EQ(p->touchId, -1);
  p->ActivateOnEnter();
  p->OnPointerExit(event);  // without usePointerExit the drag goes on
  EXPECT_TRUE(p->onEnterActive);
  p->OnPointerUp(event);
  EXPECT_FALSE(p->onEnterActive);
  EXPECT_FALSE(p->isTracking);
  std::vector<std::string> lines;
  for (const LogEntry& e : log.entries()) lines.push_back(e.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"On pointer exit Piece0", "Deactivating in up Piece0", "Deactivating Piece0"}));
}

TEST_F(PuzzleFieldTest, EnableTapAndMoveEnablesTheDragOneFrameLater) {
  Build(1);
  piece[0]->SetEnabled(false);
  field->StartRoutine(field->EnableTapAndMove(piece[0]));
  EXPECT_FALSE(piece[0]->enabled());
  Step();
  EXPECT_TRUE(piece[0]->enabled());
}

// The return receiver fires once per arrival and forgets its target, even when it hides it
// after pulling it in.
TEST_F(PuzzleFieldTest, TheReturnReceiverCompletesAsAPulseAndForgetsItsTarget) {
  GameObject* hole = Object("Hole", {0, 0, 0});
  GameObject* ball = Object("Ball", {3, 0, 0});
  auto* receiver = hole->AddComponent<PuzzleReturnReciver>();
  receiver->target = ball;
  receiver->magnetTarget = true;
  receiver->hideTarget = true;
  int completions = 0, resets = 0;
  receiver->onComplete.Add([&] { ++completions; });
  receiver->onReset.Add([&] { ++resets; });
  Step();
  EXPECT_EQ(completions, 0);
  ball->transform()->SetPosition({1, 0, 0});
  Step(60);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(resets, 1);
  EXPECT_FALSE(receiver->Complete);
  EXPECT_FALSE(receiver->target);
  EXPECT_FALSE(ball->activeSelf());
}
}  // namespace
