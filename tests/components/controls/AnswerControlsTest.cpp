/*
 * Drives the answer grid and the counter of a control panel through their click handlers and
 * checks completion, errors and displayed texts. Both controls report into one error count kept by
 * the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/components/controls/ControlsFixture.h"

namespace {
class AnswerControlsTest : public ControlsFixture {
 protected:
  void SetUp() override {
    ControlsFixture::SetUp();
    grid = panel->answerGrid.get();
    counter = panel->counter.get();
    grid->gameObject()->SetActive(true);
    counter->gameObject()->SetActive(true);
    grid->onError.Add([this] { ++errors; });
    counter->onError.Add([this] { ++errors; });
  }
  std::vector<std::string> Labels() const {
    std::vector<std::string> out;
    for (int i = 0; i < grid->transform()->childCount(); ++i)
      out.push_back(grid->transform()->GetChild(i)->GetComponentInChildren<TextLabel>(true)->text);
    return out;
  }
  AnswerGrid* grid = nullptr;
  Counter* counter = nullptr;
  // Counts reports from both controls, so a test that uses it more than once must allow for
  // earlier ones or reset it.
  int errors = 0;
};
}  // namespace

TEST_F(AnswerControlsTest, GridMakesAButtonPerAnswerAndOnlyTheRightOneCompletes) {
  grid->Init({"one", "two", "three"}, 1);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"one", "two", "three"}));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(grid->transform()->GetChild(i)->GetComponent<AnswerGridButtonParam>()->index, i);

  // Goes through the button's own handler, which must pass on its index; the next line calls the
  // grid directly.
  grid->transform()->GetChild(0)->GetComponent<AnswerGridButtonParam>()->OnAnswerButtonClick();
  grid->OnAnswerClicked(2);
  EXPECT_EQ(errors, 2);
  EXPECT_FALSE(grid->Complete);
  grid->transform()->GetChild(1)->GetComponent<AnswerGridButtonParam>()->OnAnswerButtonClick();
  EXPECT_TRUE(grid->Complete);
  grid->OnAnswerClicked(0);  // complete: a wrong answer still reports
  EXPECT_EQ(errors, 3);

  // A new question replaces the old buttons and starts afresh.
  std::vector<GameObject*> old;
  for (int i = 0; i < 3; ++i) old.push_back(grid->transform()->GetChild(i)->gameObject());
  // Follows the old button's lifetime: the labels change at once, but the object is only expected
  // to be gone after the Step below.
  Ref<GameObject> first = old[0];
  grid->Init({"yes", "no"}, 0);
  EXPECT_FALSE(grid->Complete);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"yes", "no"}));
  Step();
  EXPECT_FALSE(first);
}

// Each case: the presses from a fresh Init, then the count and whether OK completed it.
struct CounterCase {
  int correct;
  std::string presses;  // + up, - down, c clear
  int count;
  bool completes;
};

TEST_F(AnswerControlsTest, CounterCountsAndJudgesOnOk) {
  const CounterCase cases[] = {
      {0, "", 0, true},       {3, "+++", 3, true}, {3, "++", 2, false},   {1, "--+", 1, true},
      {2, "+++-", 2, true},   {0, "++c", 0, true}, {5, "+++++c+", 1, false},
  };
  for (const CounterCase& c : cases) {
    counter->Init(c.correct, false);
    // The handler stays attached across cases, so the count must start again for each.
    errors = 0;
    for (char p : c.presses) {
      if (p == '+') counter->OnIncCounterClicked();
      if (p == '-') counter->OnDecCounterClicked();
      if (p == 'c') counter->OnClearButtonClicked();
    }
    EXPECT_EQ(counter->_counter, c.count) << c.presses;
    EXPECT_EQ(counter->counterText->text, std::to_string(c.count)) << c.presses;
    counter->OnOkButtonClicked();
    EXPECT_EQ(counter->Complete, c.completes) << c.presses;
    EXPECT_EQ(errors, c.completes ? 0 : 1) << c.presses;
  }
}

TEST_F(AnswerControlsTest, CounterClearButtonIsDraggableOnlyWhenAskedAndStartsAtHome) {
  TapAndMove* clear = counter->tapAndMoveClearButton.get();
  for (bool draggable : {true, false}) {
    // Moved away first, so that the position check below passes only if Init brings the button
    // back.
    clear->transform()->SetPosition({4, 4, 0});
    counter->Init(1, draggable);
    EXPECT_EQ(clear->enabled(), draggable);
    EXPECT_EQ(clear->transform()->position(), counter->originalClearButtonPosition->position());
  }
}
