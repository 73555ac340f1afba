/*
 * Simulates fingers on a draggable object and checks its position, its tracking state and its
 * Complete flag. The usual order is to create and configure the object, let it start with a Step,
 * press, then alternate Move and Step, since the drag follows the finger once per frame. Complete
 * is true while the object is held and, when it returns to its start, until it has arrived. Other
 * tests cover a second finger, a won level, error counting and the drawing order during a drag.
 */
#include "components/input/TapAndMove.h"

#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "tests/support/LevelFixture.h"

namespace {
class DragTest : public LevelFixture {
 protected:
  // The setup runs before the Step that starts the component, so starting sees the final settings.
  // The field holds the latest object only.
  TapAndMove* MakeDrag(const std::function<void(TapAndMove&)>& setup = {}) {
    drag = Object("ball")->AddComponent<TapAndMove>();
    if (setup) setup(*drag);
    Step();  // starts
    return drag;
  }
  Vector3 Position() const { return drag->transform()->position(); }
  TapAndMove* drag = nullptr;
};
}  // namespace

TEST_F(DragTest, FollowsTheFingerWithinThresholdsAndLocks) {
  struct Case {
    const char* name;
    std::function<void(TapAndMove&)> setup;
    std::vector<Vector3> path;  // finger positions after the press at the origin, a frame each
    Vector3 expected;
  };
  // Where a path has a first point below the threshold, that point becomes the new grab point: 0.2
  // - 0.05 = 0.15, 1.5 - 1.0 = 0.5 and 10.5 - 9.9 = 0.6. With the 45 degree slope x leads and y
  // follows it, so (1, 3) gives (1, 1).
  const Case cases[] = {
      {"below the threshold", {}, {{0.05f, 0, 0}}, {0, 0, 0}},
      // The grab offset is refreshed below the threshold, so the object follows from there.
      {"past the threshold", {}, {{0.05f, 0, 0}, {0.2f, 0, 0}}, {0.15f, 0, 0}},
      {"swipe threshold 2, 1.3 units", [](TapAndMove& d) { d.swipeThreshold = 2; }, {{1.3f, 0, 0}}, {0, 0, 0}},
      {"swipe threshold 2, 1.5 units", [](TapAndMove& d) { d.swipeThreshold = 2; }, {{1.0f, 0, 0}, {1.5f, 0, 0}},
       {0.5f, 0, 0}},
      {"threshold capped at 10 units", [](TapAndMove& d) { d.swipeThreshold = 500; }, {{9.9f, 0, 0}, {10.5f, 0, 0}},
       {0.6f, 0, 0}},
      {"both axes locked", [](TapAndMove& d) { d.lockX = d.lockY = true; }, {{1, 1, 0}, {2, 3, 0}}, {0, 0, 0}},
      {"x locked", [](TapAndMove& d) { d.lockX = true; }, {{1, 1, 0}, {2, 3, 0}}, {0, 3, 0}},
      {"slope of 45 degrees", [](TapAndMove& d) { d.lockAngle = true, d.lockedAngle = 45; }, {{1, 3, 0}}, {1, 1, 0}},
      {"radius 1", [](TapAndMove& d) { d.useMaxRadius = true, d.maxRadius = 1; }, {{0.5f, 0, 0}, {3.5f, 0, 0}},
       {1, 0, 0}},
  };
  for (const Case& c : cases) {
    MakeDrag(c.setup);
    Press(drag, 0, {0, 0, 0});
    EXPECT_TRUE(drag->Complete) << c.name;
    // One frame per point matters: skipping the Step after a small move would leave the grab point
    // where it was.
    for (Vector3 p : c.path) {
      Move(0, p);
      Step();
    }
    EXPECT_NEAR(Position().x, c.expected.x, 1e-4f) << c.name;
    EXPECT_NEAR(Position().y, c.expected.y, 1e-4f) << c.name;
    Release(drag, 0);
    EXPECT_FALSE(drag->Complete) << c.name;
    // Each row gets a fresh object; the Step lets the old one go before the next is pressed.
    Object::Destroy(drag->gameObject());
    Step();
  }
}

TEST_F(DragTest, OneFingerAtATimeAndMultiTouchEndsTheDrag) {
  MakeDrag();
  Press(drag, 0, {0, 0, 0});
  Press(drag, 1, {1, 0, 0});  // a second finger on the object is ignored
  EXPECT_EQ(drag->touchId, 0);
  EXPECT_TRUE(drag->IsTracking());
  // Set only after the second touch is down, to show first that this touch alone does not disturb
  // the drag.
  drag->disableMultyTap = true;
  Step();  // two touches on the screen: the drag ends without a release
  EXPECT_FALSE(drag->IsTracking());
  EXPECT_FALSE(drag->Complete);
}

TEST_F(DragTest, ReturnRestsTwoFramesGlidesAndResetsOnArrivalAcrossZeroDegrees) {
  MakeDrag([](TapAndMove& d) { d.returnToStartAfterUntup = true; });
  int resets = 0;
  drag->onReset.Add([&] { ++resets; });
  Press(drag, 0, {0, 0, 0});
  Move(0, {0.5f, 0, 0});
  Step();
  Move(0, {2.5f, 0, 0});
  Step();
  drag->transform()->SetLocalEulerAngles({0, 0, 350});  // turned the short way past 0
  const Vector3 dropped = Position();
  Release(drag, 0);  // the release frame is the first resting frame
  EXPECT_TRUE(drag->Complete);
  EXPECT_TRUE(drag->isReturning);
  // Together with the release frame this makes two frames at rest; movement begins with the next
  // Step.
  Step();
  EXPECT_EQ(Position(), dropped);
  Step();
  EXPECT_LT(Position().x, dropped.x);
  int frames = 0;
  // The cap keeps a glide that never arrives from hanging the test; the real limit is the 120
  // checked below.
  while (drag->Complete && frames < 300) {
    Step();
    ++frames;
  }
  EXPECT_LT(frames, 120);
  EXPECT_FALSE(drag->isReturning);
  EXPECT_EQ(resets, 1);
  // Exact equality on purpose: on arrival the object is put precisely at its start, not just near
  // it.
  EXPECT_EQ(Position(), Vector3(0, 0, 0));
}

TEST_F(DragTest, EachReleasedDragCountsOneErrorAFrameLater) {
  MakeDrag([](TapAndMove& d) { d.errorOnUnTap = true; });
  for (int n = 1; n <= 2; ++n) {
    Press(drag, 0, {0, 0, 0});
    // The touch is lifted and a frame passes before the pointer-up event is delivered by hand, so
    // the error is counted from the event and not from the vanished touch.
    Up(0);
    Step();
    event.pointerId = 0;
    drag->OnPointerUp(event);
    // Nothing is added in the frame of the release itself; the count follows with the next Step,
    // once per drag.
    EXPECT_EQ(controller->errorCount, n - 1);
    Step();
    EXPECT_EQ(controller->errorCount, n);
  }
}

TEST_F(DragTest, PressesOnAWonLevelAreIgnoredAndDragsStopWhenItIsWon) {
  MakeDrag();
  Press(drag, 0, {0, 0, 0});
  // The level is won while the finger is still down, so the move that follows must have no effect.
  level->complete = true;
  Move(0, {2, 0, 0});
  Step();
  EXPECT_EQ(Position(), Vector3(0, 0, 0));
  Release(drag, 0);
  Press(drag, 1, {0, 0, 0});
  EXPECT_FALSE(drag->IsTracking());
}

TEST_F(DragTest, TheDraggedObjectDrawsAboveItsCanvasUntilItIsBackInPlace) {
  GameObject* ui = GameObject::CreateWith<RectTransform>("Canvas", level->transform());
  ui->AddComponent<Canvas>();
  GameObject* sock = GameObject::CreateWith<RectTransform>("Sock", ui->transform());
  drag = sock->AddComponent<TapAndMove>();
  drag->returnToStartAfterUntup = true;
  Step();
  // Looks at the canvas on the sock itself, not at its parent's. A missing or disabled canvas, or
  // one without overriding, counts as not raised.
  auto raised = [&] {
    auto* own = sock->GetComponent<Canvas>();
    return own && own->enabled() && own->overrideSorting && own->sortingOrder == 1;
  };
  EXPECT_FALSE(raised());
  Press(drag, 0, {0, 0, 0});
  Step();
  EXPECT_TRUE(raised()) << "held";
  Move(0, {2, 0, 0});
  Step(2);
  Release(drag, 0);
  EXPECT_TRUE(raised()) << "gliding back";
  while (drag->Complete) Step();
  EXPECT_FALSE(raised()) << "back in place";
  Press(drag, 0, {0, 0, 0});
  Step();
  // The object is still held here, and the check follows without a Step, so disabling must lower
  // it at once.
  drag->SetEnabled(false);  // a receiver takes it over
  EXPECT_FALSE(raised());
}
