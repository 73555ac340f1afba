#include "minigames/DotLine/DotLineGames.h"

#include <map>
#include <string>
#include <vector>

#include "components/effects/Lines.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RectTransform.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// A square of dots A B C D (A top left, clockwise) with the diagonals A-C and B-D, and a tail
// dot E hanging off A. Strokes are written as the dots entered, in order.
template <class Game>
class DotFigure : public MiniGameFixture {
 protected:
  void Build(bool diagonals, int lineCount) {
    GameObject* root = Object("Game");
    game = root->AddComponent<Game>();
    const std::map<char, Vector3> at{
        {'A', {-2, 2, 0}}, {'B', {2, 2, 0}}, {'C', {2, -2, 0}}, {'D', {-2, -2, 0}}, {'E', {-4, 4, 0}}};
    for (const auto& [name, position] : at) {
      GameObject* o = GameObject::Create(std::string(1, name).c_str(), root->transform());
      o->transform()->SetPosition(position);
      DotMotor* dot = o->AddComponent<DotMotor>();
      dot->tap = o->AddComponent<Tap>();
      dot->blackDot = GameObject::Create("Black", o->transform());
      dot->redDot = GameObject::Create("Red", o->transform());
      dot->redDot->SetActive(false);
      dots[name] = dot;
      game->dotMotors.push_back(dot);
    }
    auto join = [this](char a, char b) {
      dots[a]->nearDotMotors.push_back(dots[b]);
      dots[b]->nearDotMotors.push_back(dots[a]);
    };
    join('A', 'B'), join('B', 'C'), join('C', 'D'), join('D', 'A'), join('A', 'E');
    if (diagonals) join('A', 'C'), join('B', 'D');
    for (int i = 0; i < lineCount; ++i) {
      GameObject* segment = GameObject::CreateWith<RectTransform>("Line", root->transform());
      segment->SetActive(false);
      game->lines.push_back(segment->GetComponent<RectTransform>());
    }
    finger = GameObject::Create("Finger", root->transform())->transform();
    game->fingerTransform = finger;
    GameObject* band = GameObject::Create("Band", root->transform());
    GameObject* prefab = GameObject::Create("LinePrefab", band->transform());
    prefab->AddComponent<LineRenderer>();
    prefab->SetActive(false);
    drawLine = band->AddComponent<DrawLine>();
    drawLine->linePrefab = prefab->GetComponent<LineRenderer>();
    drawLine->fromTransform = drawLine->toTransform = finger;
    drawLine->CreateLine();
    game->drawLine = drawLine;
  }
  /// Enters the dots of `stroke` one by one, a frame apart, with the finger held down.
  void Stroke(const std::string& stroke) {
    for (char name : stroke) {
      Move(0, dots[name]->transform()->position());
      Step();
      dots[name]->OnTap();
    }
  }
  void Start() {
    Down(0, {0, 0, 0});
    Step();
  }
  std::string Red() {
    std::string red;
    for (const auto& [name, dot] : dots)
      if (dot->IsRed()) red += name;
    return red;
  }

  Game* game = nullptr;
  DrawLine* drawLine = nullptr;
  Transform* finger = nullptr;
  std::map<char, DotMotor*> dots;
};

struct StrokeCase {
  const char* what;
  std::string stroke;
  bool lift;  // the finger is lifted afterwards
  bool complete, restarts;
  int lines = 4;  // segments of the figure
};
std::ostream& operator<<(std::ostream& out, const StrokeCase& c) { return out << c.what; }

class DotLineRulesTest : public DotFigure<DotLineGameController>, public testing::WithParamInterface<StrokeCase> {};
}  // namespace

// The square drawn round once is the figure of four segments (eight for the stroke with the tail).
TEST_P(DotLineRulesTest, JudgesTheStroke) {
  const StrokeCase& c = GetParam();
  Build(false, c.lines);
  Step();
  Start();
  Stroke(c.stroke);
  if (c.lift) {
    Up(0);
    Step(2);
  }
  EXPECT_EQ(game->Complete, c.complete);
  EXPECT_EQ(level->restarting, c.restarts);
}

INSTANTIATE_TEST_SUITE_P(Strokes, DotLineRulesTest,
                         testing::Values(StrokeCase{"RoundTheSquare", "ABCDA", false, true, false},
                                         StrokeCase{"LiftingAfterTheLastSegment", "ABCDA", true, true, false},
                                         StrokeCase{"LiftingEarly", "ABC", true, false, true},
                                         StrokeCase{"StraightBack", "ABA", false, false, true},
                                         StrokeCase{"ReenteringTheCurrentDotIsIgnored", "ABBCDA", false, true, false},
                                         StrokeCase{"NotANeighbour", "AC", false, false, true},
                                         // A has three neighbours (B, D, E); the fourth segment at A is one too many.
                                         StrokeCase{"TooManySegmentsAtADot", "EABCDAE", false, false, true, 8}),
                         [](const auto& info) { return std::string(info.param.what); });

// Each segment made lays its picture from dot to dot; the rubber band runs from the last dot to
// the finger.
TEST_F(DotLineRulesTest, SegmentsAreLaidFromDotToDotAndTheBandFollowsTheFinger) {
  Build(false, 4);
  Step();
  Start();
  Stroke("AB");
  RectTransform* first = game->lines[0].get();
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_NEAR(first->position().x, 0, 1e-4);
  EXPECT_NEAR(first->position().y, 2, 1e-4);
  EXPECT_NEAR(first->sizeDelta().x, 4, 1e-4);
  EXPECT_FALSE(game->lines[1]->gameObject()->activeSelf());
  EXPECT_EQ(drawLine->lineRectTransform.get(), game->lines[1].get());
  EXPECT_EQ(drawLine->fromTransform.get(), dots['B']->transform());
  EXPECT_EQ(drawLine->toTransform.get(), finger);
  Move(0, {1, 0, 0});
  Step();
  EXPECT_NEAR(finger->position().x, 1, 1e-4);
  EXPECT_EQ(Red(), "AB");
}

// A finger already on the screen when the game appears draws nothing until it is lifted.
TEST_F(DotLineRulesTest, AFingerHeldAtTheStartIsIgnoredUntilLifted) {
  Build(false, 4);
  Down(0, {-2, 2, 0});
  Step(2);
  EXPECT_FALSE(dots['A']->enabled());
  EXPECT_FALSE(dots['A']->tap->enabled());
  dots['A']->OnTap();
  EXPECT_EQ(game->_indexLine, -1);
  Up(0);
  Step(3);  // the dots wake again, and start once the finger is gone
  EXPECT_TRUE(dots['A']->enabled());
  EXPECT_TRUE(dots['A']->tap->enabled());
  EXPECT_FALSE(level->restarting);
  Start();
  Stroke("AB");
  EXPECT_EQ(game->_indexLine, 1);
}

namespace {
class DotLineModifiedTest : public DotFigure<DotLineModifiedGameController>,
                            public testing::WithParamInterface<StrokeCase> {
 protected:
  void BuildSquare(int lineCount) {
    Build(true, lineCount);
    game->requiredNumLines = 4;
    game->requiredPointsVariants.push_back({{dots['A'], dots['B'], dots['C'], dots['D']}});
  }
};
}  // namespace

TEST_P(DotLineModifiedTest, CompletesOnlyOnAClosedVariant) {
  const StrokeCase& c = GetParam();
  BuildSquare(6);
  Step();
  Start();
  Stroke(c.stroke);
  EXPECT_EQ(game->Complete, c.complete);
  EXPECT_EQ(level->restarting, c.restarts);
}

INSTANTIATE_TEST_SUITE_P(Strokes, DotLineModifiedTest,
                         testing::Values(StrokeCase{"Clockwise", "ABCDA", false, true, false},
                                         StrokeCase{"BackwardsFromAnotherDot", "BADCB", false, true, false},
                                         // The diagonal is allowed by the dots but not by the variant: the stroke goes
                                         // on and can no longer complete; its fifth segment restarts the level.
                                         StrokeCase{"ADiagonal", "ACDAB", false, false, false},
                                         StrokeCase{"ADiagonalThenTooLong", "ACDABC", false, false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(DotLineModifiedTest, ADiagonalDropsTheVariant) {
  BuildSquare(6);
  Step();
  Start();
  Stroke("AC");
  EXPECT_TRUE(game->_possibleVariants.empty());
  EXPECT_FALSE(game->_neighborRule);
}

// The first segment starts with the finger's end on the start dot, so the band shows no jump.
TEST_F(DotLineModifiedTest, TheFirstDotPutsTheFingerOnIt) {
  BuildSquare(6);
  Step();
  Start();
  dots['A']->OnTap();
  EXPECT_NEAR(finger->position().x, -2, 1e-4);
  EXPECT_NEAR(finger->position().y, 2, 1e-4);
  EXPECT_FALSE(game->_firstFrame);
}

// The step past requiredNumLines asks for the restart and lays nor hands out another segment,
// even while the restart itself is held back by an error mark still on screen.
TEST_F(DotLineModifiedTest, TheStepThatAsksForTheRestartMakesNoSegment) {
  BuildSquare(6);
  Step();
  Start();
  Stroke("ACDAB");
  ASSERT_EQ(game->_indexLine, 4);
  GameWindow::showErrorOnScreenCenter = true;
  Stroke("C");
  EXPECT_EQ(game->_indexLine, 5);
  EXPECT_EQ(drawLine->lineRectTransform.get(), game->lines[4].get());
  EXPECT_FALSE(game->lines[4]->gameObject()->activeSelf());
  EXPECT_FALSE(game->lines[5]->gameObject()->activeSelf());
}
