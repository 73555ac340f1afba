// Error marks: the ring of 20, where a mark goes, the centred-mark flag, and a mark's swell.

#include "tests/screens/GameScreenFixture.h"

using namespace screens_test;

namespace {
class ErrorMarksTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    StartGame();
  }
  /// The pointer rests at `screenPoint` (pixels) from the next frame on.
  void PointAt(Vector2 screenPoint) { input->SetMouseHover(screenPoint); }
  // Turns pixels into the world position a mark should take. Depth is set to 0 because marks lie
  // in that plane, which ExpectAt checks exactly while allowing x and y a small rounding error.
  Vector3 WorldOf(Vector2 screenPoint) {
    Vector3 at = Camera::main()->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    at.z = 0;
    return at;
  }
  ErrorWidget* Slot(int i) { return screen->_errorWidgetBuffer[static_cast<size_t>(i)].get(); }
  std::vector<int> ActiveSlots() {
    std::vector<int> out;
    for (int i = 0; i < GameWindow::kErrorMarkCount; ++i)
      if (Slot(i)->gameObject()->activeSelf()) out.push_back(i);
    return out;
  }
  static void ExpectAt(ErrorWidget* mark, Vector3 at) {
    Vector3 p = mark->transform()->position();
    EXPECT_NEAR(p.x, at.x, 1e-3);
    EXPECT_NEAR(p.y, at.y, 1e-3);
    EXPECT_EQ(p.z, 0);
  }
};
}  // namespace

TEST_F(ErrorMarksTest, TheRingHandsOutSlotsInTurnAndThe21stErrorReusesSlotOne) {
  ASSERT_EQ(screen->_errorWidgetBuffer.size(), 20u);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Slot(i)->transform()->parent(), screen->errorContainer.get());
    EXPECT_FALSE(Slot(i)->gameObject()->activeSelf());
  }
  for (int error = 1; error <= 20; ++error) {
    controller->Error();
    Frames(4);  // a mark lasts a second: the first ones are hidden again by the 21st error
    // The index names the slot used last and moves before use, so the first error takes slot 1 and
    // the 20th takes slot 0.
    EXPECT_EQ(screen->_errorWigetIndex, error % 20);
  }
  // After 20 errors, 4 frames apart, error 6 was raised 60 frames ago and is still showing, as its
  // mark came one frame late. Error 5 was raised 64 frames ago and its mark is hidden again. Slot
  // 0 holds error 20.
  EXPECT_EQ(ActiveSlots(), (std::vector<int>{0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
  controller->Error();
  Frames();
  EXPECT_EQ(screen->_errorWigetIndex, 1);
  EXPECT_TRUE(Slot(1)->gameObject()->activeSelf());
  EXPECT_EQ(controller->errorCount, 21);
}

TEST_F(ErrorMarksTest, AMarkGoesToTheLastTouchUnlessTheLevelCentresItOrAControlShows) {
  PointAt({200, 300});
  Frames();
  // Two errors in one frame: two marks in consecutive slots, both at the touch.
  controller->Error();
  controller->Error();
  EXPECT_TRUE(ActiveSlots().empty()) << "marks come a frame after the error";
  Frames();
  EXPECT_EQ(ActiveSlots(), (std::vector<int>{1, 2}));
  ExpectAt(Slot(1), WorldOf({200, 300}));
  ExpectAt(Slot(2), WorldOf({200, 300}));

  struct Case {
    // Either condition alone keeps the mark from following the touch; the last row has neither, so
    // its mark must follow.
    bool centred, answerGridShown, follows;
  } cases[] = {{true, false, false}, {false, true, false}, {false, false, true}};
  Vector2 touch{900, 1500};
  for (const auto& c : cases) {
    // A new point for each row (800, 700, 600), so a mark placed at an earlier touch cannot pass
    // for the current one.
    touch.x -= 100;
    PointAt(touch);
    Frames(61);  // every mark hidden again
    const int slot = (screen->_errorWigetIndex + 1) % 20;
    // Read before the error: a mark that does not follow the touch must still be here afterwards.
    const Vector3 before = Slot(slot)->transform()->position();
    // Set again for each row, since showing a mark clears the flag.
    GameWindow::showErrorOnScreenCenter = c.centred;
    controls->answerGrid->gameObject()->SetActive(c.answerGridShown);
    controller->Error();
    Frames();
    EXPECT_TRUE(Slot(slot)->gameObject()->activeSelf());
    ExpectAt(Slot(slot), c.follows ? WorldOf(touch) : before);
    EXPECT_FALSE(GameWindow::showErrorOnScreenCenter) << "cleared after each mark";
  }
}

TEST_F(ErrorMarksTest, AMarkSwellsInAndOutOverShowTimeThenHides) {
  controller->Error();
  Frames();
  ErrorWidget* mark = Slot(1);
  float peak = 0;
  int peakFrame = 0, hiddenFrame = -1;
  // Stops at the first frame that finds the mark hidden; the bound of 70 ends the loop if it never
  // hides, leaving hiddenFrame at -1 so the check below fails.
  for (int f = 1; f <= 70 && hiddenFrame < 0; ++f) {
    // Alpha is sampled before the frame is stepped, and the strict comparison keeps the first
    // frame that reached the peak.
    if (mark->canvasGroup->alpha > peak) {
      peak = mark->canvasGroup->alpha;
      peakFrame = f;
    }
    Frames();
    if (!mark->gameObject()->activeSelf()) hiddenFrame = f;
  }
  EXPECT_NEAR(peak, 1, 0.01);
  // The peak falls halfway through the 60 frames, with one frame of tolerance for rounding in the
  // summed frame times.
  EXPECT_NEAR(peakFrame, 30, 1);
  EXPECT_NEAR(hiddenFrame, 60, 1);
  EXPECT_EQ(mark->canvasGroup->alpha, 0);
}
