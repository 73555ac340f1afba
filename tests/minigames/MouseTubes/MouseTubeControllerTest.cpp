/*
 * Checks where a mouse shown in one of several tubes goes as the tubes are pressed and let go.
 * Make builds a row of taps with one mouse image each, the tests complete or reset those taps, and
 * Shown compares the visible images with the controller's index. A press may move the mouse, a
 * release only frees its tube, and pressing the last free tube wins.
 */
#include "minigames/MouseTubes/MouseTubeController.h"

#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
class MouseTubeTest : public MiniGameFixture {
 protected:
  // Appends to `tubes`, so a test that calls it again must clear the list first, or tubes[0] would
  // still belong to the previous game.
  void Make(int count) {
    game = Object("Game")->AddComponent<MouseTubeController>();
    for (int i = 0; i < count; ++i) {
      tubes.push_back(MakeTap("Tube"));
      tubes.back()->useUnTap = true;
      game->taps.push_back(tubes.back());
      Image* mouse = Object("Mouse")->AddComponent<Image>();
      mouse->SetEnabled(i == 0);
      game->mouses.push_back(mouse);
    }
    caught = Object("Caught")->AddComponent<Image>();
    caught->SetEnabled(false);
    game->finalMouse = caught;
    Step();
  }
  /// The tube whose mouse is shown; -1 when none is, -2 when several are.
  int Shown() const {
    int shown = -1;
    for (size_t i = 0; i < game->mouses.size(); ++i)
      if (game->mouses[i]->enabled()) shown = shown == -1 ? static_cast<int>(i) : -2;
    // The index is returned only if exactly one image is on, so comparing it with _currentIdx also
    // proves that the old image was switched off.
    return shown;
  }
  MouseTubeController* game = nullptr;
  std::vector<Tap*> tubes;
  Image* caught = nullptr;
};
}  // namespace

TEST_F(MouseTubeTest, APressSendsTheMouseToTheLowestOrHighestFreeTube) {
  std::set<int> seen;
  // One press makes one random choice, so sixteen seeds are tried until both outcomes, tubes 1 and
  // 2, have been seen.
  for (uint32_t seed = 1; seed <= 16; ++seed) {
    Random::Init(seed);
    tubes.clear();
    Make(3);
    tubes[0]->SetComplete();
    EXPECT_EQ(Shown(), game->_currentIdx);
    seen.insert(game->_currentIdx);
    tubes[0]->Reset();
    EXPECT_FALSE(game->tapped[0]);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2}));
}

TEST_F(MouseTubeTest, APressElsewhereMayLeaveTheMouseWhereItIs) {
  std::set<int> seen;
  for (uint32_t seed = 1; seed <= 16; ++seed) {
    Random::Init(seed);
    tubes.clear();
    Make(3);
    tubes[2]->SetComplete();  // free: 0 (the mouse's) and 1
    seen.insert(game->_currentIdx);
    EXPECT_EQ(Shown(), game->_currentIdx);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST_F(MouseTubeTest, AReleaseFreesTheTubeWithoutMovingTheMouse) {
  Make(3);
  tubes[0]->SetComplete();
  tubes[1]->SetComplete();
  EXPECT_EQ(game->_currentIdx, 2);  // the only free tube
  tubes[0]->Reset();
  EXPECT_EQ(game->_currentIdx, 2);
  EXPECT_EQ(game->tapped, (std::vector<bool>{false, true, false}));
  tubes[2]->SetComplete();
  EXPECT_EQ(game->_currentIdx, 0);
  EXPECT_FALSE(game->Complete);
}

TEST_F(MouseTubeTest, HoldingEveryTubeCatchesTheMouseOnTheLastPress) {
  // In the second order tube 2 is the last one free, so the catch depends on no tube being left,
  // not on the highest index.
  for (const std::vector<int>& order : {std::vector<int>{0, 1, 2, 3}, std::vector<int>{3, 1, 0, 2}}) {
    SCOPED_TRACE(testing::PrintToString(order));
    tubes.clear();
    Make(4);
    for (size_t k = 0; k < order.size(); ++k) {
      EXPECT_FALSE(game->Complete);
      tubes[order[k]]->SetComplete();
    }
    EXPECT_TRUE(game->Complete);
    EXPECT_TRUE(caught->enabled());
    EXPECT_EQ(Shown(), -1);
  }
}
