/*
 * Tests two drag-driven triggers by moving transforms and flags directly, with no real pointer.
 * The slider turns a marker's place between two marks into a value from 0 to 1, sizes a bar by it
 * and is complete while the value has reached the target. The grid tests drop pieces on a small
 * board, where a piece either takes a free cell for each of its parts or takes none. Both rely on
 * a frame being stepped after each change, since that is when the components react.
 */
#include "components/input/DeployFingureTrigger.h"
#include "components/input/SliderController.h"
#include "components/input/Tap.h"
#include "components/input/TapAndMove.h"
#include "tests/support/LevelFixture.h"

namespace {
class SliderTest : public LevelFixture {
 protected:
  // Marks at x = -2 and 2; a bar 4 units long at full scale.
  SliderController* MakeSlider(float start, float target, bool withMarker = true) {
    GameObject* root = Object("slider");
    auto* slider = root->AddComponent<SliderController>();
    slider->minTransform = GameObject::Create("min", root->transform())->transform();
    slider->maxTransform = GameObject::Create("max", root->transform())->transform();
    slider->minTransform->SetLocalPosition({-2, 0, 0});
    slider->maxTransform->SetLocalPosition({2, 0, 0});
    slider->valueTransform = GameObject::Create("bar", root->transform())->transform();
    slider->valueTransform->SetLocalScale({4, 1, 1});
    // Without a marker the value comes from the start value and from code alone.
    if (withMarker) slider->markerTransform = GameObject::Create("marker", root->transform())->transform();
    slider->startValue = start, slider->targetValue = target;
    Step();
    return slider;
  }
  // The marker sits 0.3 off the line on purpose: only its x may count towards the value.
  static void MarkerAt(SliderController* s, float x) { s->markerTransform->SetLocalPosition({x, 0.3f, 0}); }
};
}  // namespace

TEST_F(SliderTest, TheStateFollowsTheMarkerBothWays) {
  SliderController* slider = MakeSlider(0, 0.8f);
  int completes = 0, resets = 0;
  slider->onComplete.Add([&] { ++completes; });
  slider->onReset.Add([&] { ++resets; });
  EXPECT_FALSE(slider->Complete);
  // The marker goes to x = 1.2, which is exactly 0.8 of the way: a value on the target counts as
  // reached.
  MarkerAt(slider, -2 + 4 * 0.8f);
  Step();
  EXPECT_TRUE(slider->Complete);
  MarkerAt(slider, -2 + 4 * 0.79f);
  Step();
  EXPECT_FALSE(slider->Complete);
  EXPECT_NEAR(slider->valueTransform->localScale().x, 4 * 0.79f, 1e-4f);
  MarkerAt(slider, 7);  // past the maximum mark: 1
  Step();
  EXPECT_TRUE(slider->Complete);
  EXPECT_NEAR(slider->valueTransform->localScale().x, 4, 1e-4f);
  EXPECT_NEAR(slider->valueTransform->localPosition().x, 0, 1e-4f);
  MarkerAt(slider, -5);  // past the minimum: 0
  Step();
  EXPECT_NEAR(slider->valueTransform->localScale().x, 0, 1e-4f);
  // Completed at 0.8 and at the maximum, reset at 0.79 and at the minimum: one event for each
  // change of state.
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(resets, 2);
}

TEST_F(SliderTest, TheStartValuePlacesTheMarkerAndSizesTheBar) {
  SliderController* slider = MakeSlider(0.5f, 1);
  EXPECT_NEAR(slider->markerTransform->localPosition().x, 0, 1e-5f);
  EXPECT_NEAR(slider->valueTransform->localScale().x, 2, 1e-5f);
  // A bar 2 long that begins at -2 has its centre at -1.
  EXPECT_NEAR(slider->valueTransform->localPosition().x, -1, 1e-5f);  // grown from the minimum mark
  EXPECT_FALSE(slider->Complete);
  EXPECT_TRUE(MakeSlider(0, 0)->Complete);  // target 0 at start 0
}

TEST_F(SliderTest, CodeSetsTheValueAndMarksWithoutLengthReadZero) {
  SliderController* slider = MakeSlider(0, 0.5f, false);
  slider->SetValue(0.6f, true);
  EXPECT_TRUE(slider->Complete);
  Step();
  EXPECT_TRUE(slider->Complete);  // no marker: nothing reads the value back
  SliderController* flat = MakeSlider(0, 0.5f);
  // The marks are now 3 apart in y but share x = -2, so dividing by their distance along the axis
  // would divide by zero; the value has to read 0 instead.
  flat->maxTransform->SetLocalPosition({-2, 3, 0});
  flat->Start();  // same x: no length along the axis
  MarkerAt(flat, 1);
  Step();
  EXPECT_FALSE(flat->Complete);
  EXPECT_EQ(flat->valueTransform->localScale().x, 0);
}

namespace {
// A 3 x 2 board of unit cells, x 0..2, y 0..1, every cell free.
class GridTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    board = Object("board")->transform();
    // Rows are the outer loop, so the cell at (x, y) is child y * 3 + x, the index that Free
    // relies on.
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) {
        GameObject* cell = GameObject::Create("cell", board);
        cell->transform()->SetPosition({static_cast<float>(x), static_cast<float>(y), 0});
        // On a board cell, Complete means free; a placed piece clears it and a lifted one sets it
        // again.
        cell->AddComponent<BaseTrigger>()->Complete = true;
      }
  }
  /// A piece at `position` with cells at the local offsets given.
  DeployFingureTrigger* MakePiece(Vector3 position, std::initializer_list<Vector3> cells) {
    GameObject* piece = Object("piece", position);
    piece->AddComponent<TapAndMove>();
    piece->AddComponent<Tap>();
    for (Vector3 c : cells) GameObject::Create("part", piece->transform())->transform()->SetLocalPosition(c);
    auto* trigger = piece->AddComponent<DeployFingureTrigger>();
    trigger->cellParent = board;
    Step();
    return trigger;
  }
  /// Picks the piece up, moves it to `to` and lets it go.
  void Drop(DeployFingureTrigger* piece, Vector3 to) {
    auto* drag = piece->GetComponent<TapAndMove>();
    // The piece has to see a frame with the drag on and then one with it off. Without the step in
    // between, the flag would rise and fall unnoticed and nothing would be dropped.
    drag->isTracking = true;
    Step();
    piece->transform()->SetPosition(to);
    drag->isTracking = false;
    Step();
  }
  bool Free(int x, int y) const { return board->GetChild(y * 3 + x)->GetComponent<BaseTrigger>()->Complete; }
  std::vector<bool> Cells() const {
    std::vector<bool> free;
    // Lists the row y = 0 from left to right, then the row y = 1, the order of the expected tables
    // in the tests.
    for (int i = 0; i < 6; ++i) free.push_back(Free(i % 3, i / 3));
    return free;
  }
  static void TapOn(DeployFingureTrigger* piece) {
    Tap* tap = piece->GetComponent<Tap>();
    // Completing and resetting at once makes a pulse, which leaves the tap ready for another call.
    tap->SetComplete();
    tap->Reset();
  }

  Transform* board = nullptr;
};
const bool T = true, F = false;
}  // namespace

TEST_F(GridTest, ADroppedPieceSnapsOntoFreeCellsAndTakesThem) {
  DeployFingureTrigger* piece = MakePiece({5, -5, 0}, {{0, 0, 0}, {1, 0, 0}});
  // The parts land at (1.3, 0.8) and (2.3, 0.8), nearest to the cells (1, 1) and (2, 1), which are
  // the last two in the list.
  Drop(piece, {1.3f, 0.8f, 0});
  EXPECT_TRUE(piece->Complete);
  EXPECT_EQ(piece->transform()->position(), (Vector3{1, 1, 0}));
  EXPECT_EQ(Cells(), (std::vector<bool>{T, T, T, T, F, F}));
}

TEST_F(GridTest, APieceIsRefusedWhereTwoOfItsCellsShareOneOrACellIsTaken) {
  DeployFingureTrigger* bar = MakePiece({5, -5, 0}, {{0, 0, 0}, {0.3f, 0, 0}, {1, 0, 0}});
  Drop(bar, {0, 0, 0});  // its first two cells are both nearest to (0, 0)
  EXPECT_FALSE(bar->Complete);
  EXPECT_EQ(bar->transform()->position(), (Vector3{0, 0, 0}));  // left where it was dropped
  // The third part had (1, 0) to itself, but a refused piece takes no cell at all.
  EXPECT_EQ(Cells(), (std::vector<bool>(6, T)));

  DeployFingureTrigger* first = MakePiece({5, -5, 0}, {{0, 0, 0}, {0, 1, 0}});
  DeployFingureTrigger* second = MakePiece({5, -5, 0}, {{0, 0, 0}, {1, 0, 0}});
  // This upright piece takes (1, 0) and (1, 1), entries 1 and 4 of the list.
  Drop(first, {1, 0, 0});
  Drop(second, {0.9f, 1.1f, 0});  // (1, 1) is taken by the first piece
  EXPECT_TRUE(first->Complete);
  EXPECT_FALSE(second->Complete);
  EXPECT_EQ(Cells(), (std::vector<bool>{T, F, T, T, F, T}));

  Drop(first, {5, -5, 0});  // taken away, off the board: its cells come free
  EXPECT_EQ(Cells(), (std::vector<bool>(6, T)));
  // The same drop that was refused before now succeeds, so a refusal leaves nothing behind that
  // blocks a later try.
  Drop(second, {0.9f, 1.1f, 0});
  EXPECT_TRUE(second->Complete);
}

TEST_F(GridTest, LiftingAPlacedPieceFreesItsCellsAsTheDragStarts) {
  DeployFingureTrigger* piece = MakePiece({5, -5, 0}, {{0, 0, 0}, {1, 0, 0}});
  Drop(piece, {0, 0, 0});
  int resets = 0;
  piece->onReset.Add([&] { ++resets; });
  piece->GetComponent<TapAndMove>()->isTracking = true;
  Step();
  EXPECT_FALSE(piece->Complete);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(Cells(), (std::vector<bool>(6, T)));
  EXPECT_TRUE(piece->_closedCells.empty());
}

TEST_F(GridTest, ATapTurnsOnlyALoosePiece) {
  DeployFingureTrigger* piece = MakePiece({5, -5, 0}, {{0, 0, 0}, {1, 0, 0}});
  TapOn(piece);
  EXPECT_NEAR(piece->transform()->localEulerAngles().z, 90, 1e-3f);
  // The quarter turn carries the second part from (1, 0) to (0, 1) relative to the piece.
  Drop(piece, {2, 0, 0});  // now upright: (2, 0) and (2, 1)
  EXPECT_TRUE(piece->Complete);
  EXPECT_EQ(Cells(), (std::vector<bool>{T, T, F, T, T, F}));
  TapOn(piece);
  EXPECT_NEAR(piece->transform()->localEulerAngles().z, 90, 1e-3f);

  // A real tap on the placed piece: the press lifts it, the release taps and drops it again.
  auto* drag = piece->GetComponent<TapAndMove>();
  drag->isTracking = true;
  Step();
  drag->isTracking = false;
  // The tap arrives after the press has lifted the piece but before the frame that drops it. The
  // piece is not complete at that moment, and still it must not turn.
  TapOn(piece);
  Step();
  EXPECT_NEAR(piece->transform()->localEulerAngles().z, 90, 1e-3f);
  EXPECT_TRUE(piece->Complete);
}

TEST_F(GridTest, TheAlignPointLandsOnACellCentre) {
  DeployFingureTrigger* piece = MakePiece({5, -5, 0}, {{0.5f, 0, 0}, {1.5f, 0, 0}});
  GameObject* corner = GameObject::Create("corner", piece->transform());
  corner->transform()->SetLocalPosition({0.5f, 0, 0});
  // The corner is a child of the piece too. Counted as a part, it would share a cell with the
  // first part and the piece would be refused.
  piece->excludeChilds = {corner->transform()};
  piece->alignTransform = corner->transform();
  // This puts the corner at (0.1, 1.2), nearest to (0, 1). The piece shifts by (-0.1, -0.2) to
  // bring it there, and its parts cover (0, 1) and (1, 1).
  Drop(piece, {-0.4f, 1.2f, 0});
  EXPECT_TRUE(piece->Complete);
  EXPECT_EQ(corner->transform()->position(), (Vector3{0, 1, 0}));
  EXPECT_EQ(Cells(), (std::vector<bool>{T, T, T, F, F, T}));
}

TEST_F(GridTest, ThePopEndsAtScaleOne) {
  DeployFingureTrigger* piece = MakePiece({5, -5, 0}, {{0, 0, 0}});
  piece->animateScale = true;
  Drop(piece, {0, 0, 0});
  // Soon after the drop the piece is larger than its normal size; half a second later it is back.
  Step(3);
  EXPECT_GT(piece->transform()->localScale().x, 1.01f);
  Step(30);
  EXPECT_EQ(piece->transform()->localScale(), (Vector3{1, 1, 1}));
}
