/*
 * Checks the two-sided number quiz from its question texts up to whole games. The question tests
 * call the static generators directly and work out both sides with a small recursive-descent
 * parser, so they judge the same strings the player sees. The game tests build a quiz on a hidden
 * root, wake it, mark taps complete by hand and step a frame so that the controller reads them.
 * The random stream and the window's error flag are static state, which is why the fixture sets
 * both before each test.
 */
#include "minigames/HighNumber/HighNumberGameController.h"

#include <cctype>
#include <string>

#include "components/input/Tap.h"
#include "engine/core/Random.h"
#include "engine/render/TextLabel.h"
#include "foundation/URandom.h"
#include "screens/GameWindow.h"
#include "tests/support/LevelFixture.h"

namespace {
/// Evaluates what the player reads: whole numbers, + - * / and parentheses, left to right with
/// the usual precedence, in real numbers.
class Expression {
 public:
  // The closing check demands that the parse used the whole text. "12*3)" would stop at the stray
  // bracket with a value of 36, and without the check that value would pass as the result.
  static double Of(const std::string& text) {
    Expression e{text};
    const double value = e.Sum();
    EXPECT_EQ(e.at_, text.size()) << text;
    return value;
  }

 private:
  // Keeps a reference and not a copy, so the string must outlive the parser. Of() meets this by
  // using it only inside its own call.
  explicit Expression(const std::string& text) : text_(text) {}
  // Folds each product into the running value at once, which makes subtraction group from the
  // left: 8-3-2 gives 5 and then 3, not 8-1.
  double Sum() {
    double value = Product();
    while (Peek('+') || Peek('-')) value = text_[at_++] == '+' ? value + Product() : value - Product();
    return value;
  }
  // Division is done on doubles, so 7/2 stays 3.5. Cutting it to a whole number could hide or
  // invent a difference between two close sides.
  double Product() {
    double value = Factor();
    while (Peek('*') || Peek('/')) value = text_[at_++] == '*' ? value * Factor() : value / Factor();
    return value;
  }
  // A bracket starts again at Sum(), so nesting can go to any depth. A number is digits only; a
  // sign or a decimal point is not read as part of it.
  double Factor() {
    if (Peek('(')) {
      ++at_;
      const double value = Sum();
      EXPECT_TRUE(Peek(')')) << text_;
      ++at_;
      return value;
    }
    // Marks the first digit for the substring below. The cast in the loop is needed because
    // isdigit is undefined for negative char values.
    const size_t start = at_;
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
    EXPECT_GT(at_, start) << text_;
    return std::stod(text_.substr(start, at_ - start));
  }
  // Testing the bound first makes the end of the text match no character, which is what ends the
  // loops in Sum() and Product().
  bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
  const std::string& text_;
  size_t at_ = 0;
};

class HighNumberTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    GameWindow::showErrorOnScreenCenter = false;
    URandom::Init(7);
  }
  /// A quiz with two taps, three labels and five marks, woken and started as a template is.
  HighNumberGameController* MakeQuiz(float timer = 5) {
    GameObject* root = Object("Quiz");
    // The root stays inactive until all fields are filled, so the controller does not wake with
    // missing taps or labels.
    root->SetActive(false);
    auto* quiz = root->AddComponent<HighNumberGameController>();
    quiz->timer = timer;
    quiz->leftTap = Object("Left")->AddComponent<Tap>();
    quiz->rightTap = Object("Right")->AddComponent<Tap>();
    quiz->leftText = Object("LeftText")->AddComponent<TextLabel>();
    quiz->rightText = Object("RightText")->AddComponent<TextLabel>();
    quiz->timerText = Object("Timer")->AddComponent<TextLabel>();
    for (int i = 0; i < 5; ++i) {
      quiz->dots.push_back(Object("Dot"));
      quiz->checkMarks.push_back(Object("Check"));
    }
    root->SetActive(true);
    // This one frame counts against the timer, and the tests below include it in their frame sums.
    Step();
    return quiz;
  }
  // Only marks the tap; the tests step a frame afterwards before they look at the result.
  static void Answer(HighNumberGameController* quiz) {
    (quiz->_correctLeft ? quiz->leftTap : quiz->rightTap)->SetComplete();
  }
  static std::string Timer(HighNumberGameController* quiz) { return quiz->timerText->text; }
};
}  // namespace

// The answer side of every question is fixed; the drawn offsets must never make the other side
// as large. Checked on the texts the player reads.
TEST_F(HighNumberTest, TheFixedAnswerSideIsAlwaysTheLarger) {
  using Generate = HighNumberQuest (*)();
  const Generate quests[] = {&HighNumberGameController::GenerateQuest1, &HighNumberGameController::GenerateQuest2,
                             &HighNumberGameController::GenerateQuest3, &HighNumberGameController::GenerateQuest4,
                             &HighNumberGameController::GenerateQuest5};
  // Paired by index with the generators above, so the two lists must keep the same order.
  const bool correctLeft[] = {true, false, true, true, false};
  for (int seed = 0; seed < 3000; ++seed) {
    // Seeded once for each round of five, so a question's numbers also depend on the draws of
    // those before it. The seed and question number in the message are enough to repeat a failure.
    URandom::Init(seed);
    for (int q = 0; q < 5; ++q) {
      const HighNumberQuest quest = quests[q]();
      ASSERT_EQ(quest.correctLeft, correctLeft[q]);
      const double left = Expression::Of(quest.left), right = Expression::Of(quest.right);
      // Strictly greater, so a tie fails as well: it would leave the player with no right answer.
      ASSERT_GT(quest.correctLeft ? left : right, quest.correctLeft ? right : left)
          << "seed " << seed << ", question " << q + 1 << ": " << quest.left << " vs " << quest.right;
    }
  }
}

// a and b come from the gameplay stream in that order, the offsets from the engine's Random.
TEST_F(HighNumberTest, QuestionsDrawTheirNumbersFromTheGameplayStream) {
  URandom::Init(11);
  MyRandom expected;
  expected.seed(11);
  // Declarators are evaluated from left to right, which fixes a before b. Drawing both inside one
  // call's arguments would leave their order open.
  const int a = expected.Range(50, 100), b = expected.Range(10, 100);  // question 2 needs no c
  const HighNumberQuest second = HighNumberGameController::GenerateQuest2();
  EXPECT_EQ(second.right, std::to_string(a) + "*" + std::to_string(b));
  // The expected stream is not seeded again, so this matches only if question 2 took exactly two
  // numbers from the gameplay stream.
  const int a3 = expected.Range(50, 100), b3 = expected.Range(10, 100), c3 = expected.Range(100, 1000);
  const HighNumberQuest third = HighNumberGameController::GenerateQuest3();
  EXPECT_EQ(third.left, std::to_string(a3) + "*" + std::to_string(b3) + "/" + std::to_string(c3));

  // The same seed repeats the whole quiz.
  URandom::Init(11);
  // The left side is the one not rebuilt from a and b above; seeding through URandom alone has to
  // repeat it too.
  EXPECT_EQ(HighNumberGameController::GenerateQuest2().left, second.left);
}

TEST_F(HighNumberTest, TheCountdownTextRoundsUpAndStopsAtZero) {
  const std::pair<float, const char*> cases[] = {
      {5, "00:00:05"}, {4.98f, "00:00:05"}, {4, "00:00:04"}, {0.01f, "00:00:01"}, {0, "00:00:00"},
      {-0.5f, "00:00:00"},  // a long frame overshoots the time left
      {12, "00:00:12"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(HighNumberGameController::TimerText(seconds), text) << seconds;
}

TEST_F(HighNumberTest, FiveRightAnswersTickEveryMarkAndComplete) {
  HighNumberGameController* quiz = MakeQuiz();
  EXPECT_EQ(quiz->_currectQuestIndex, 0);
  EXPECT_EQ(Timer(quiz), "00:00:05");  // written on the first frame of the question
  EXPECT_TRUE(quiz->dots[0]->activeSelf());
  EXPECT_FALSE(quiz->checkMarks[0]->activeSelf());
  // The last pass checks the re-armed taps too, so the fifth answer clears them just like the
  // others.
  for (int q = 0; q < 5; ++q) {
    Answer(quiz);
    Step();
    EXPECT_TRUE(quiz->checkMarks[q]->activeSelf()) << q;
    EXPECT_FALSE(quiz->dots[q]->activeSelf()) << q;
    EXPECT_FALSE(quiz->leftTap->Complete || quiz->rightTap->Complete) << "the taps are re-armed";
  }
  EXPECT_TRUE(quiz->Complete);
  EXPECT_FALSE(level->restarting);
}

TEST_F(HighNumberTest, AnAnswerWithATenthOfASecondLeftCountsAndTheNextQuestionGetsTheFullTime) {
  HighNumberGameController* quiz = MakeQuiz(1);
  Step(53);  // 54 frames of 1/60 s: 0.1 s left
  EXPECT_NEAR(quiz->_currentTimer, 0.1f, 1e-4f);
  Answer(quiz);
  Step();
  EXPECT_FALSE(level->restarting);
  EXPECT_EQ(quiz->_currectQuestIndex, 1);
  // Exactly the full second: the frame that takes the answer does not charge its own time to the
  // next question.
  EXPECT_FLOAT_EQ(quiz->_currentTimer, 1);
  // One frame into the new question 0.983 s are left, which rounds up to 1.
  Step();
  EXPECT_EQ(Timer(quiz), "00:00:01");
}

TEST_F(HighNumberTest, AWrongTapOrBothTapsRestartTheLevel) {
  struct Case {
    const char* name;
    std::function<void(HighNumberGameController*)> play;
  };
  const Case cases[] = {
      {"wrong side", [](HighNumberGameController* q) { (q->_correctLeft ? q->rightTap : q->leftTap)->SetComplete(); }},
      // Even though one of them is the answer.
      {"both sides in one frame",
       [](HighNumberGameController* q) { q->leftTap->SetComplete(), q->rightTap->SetComplete(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The level is shared by both cases, so the flags set by the first must be cleared or the
    // second would pass without doing anything.
    level->restarting = false;
    GameWindow::showErrorOnScreenCenter = false;
    HighNumberGameController* quiz = MakeQuiz();
    Answer(quiz);
    Step();  // the first question is right
    c.play(quiz);
    Step();
    EXPECT_TRUE(level->restarting);
    EXPECT_FALSE(quiz->Complete);
    // The index stays on the failed question and does not move on.
    EXPECT_EQ(quiz->_currectQuestIndex, 1);
    Object::Destroy(quiz->gameObject());
    Step();
  }
}

TEST_F(HighNumberTest, RunningOutOfTimeShowsZeroAndRestartsTheLevel) {
  HighNumberGameController* quiz = MakeQuiz(0.5f);  // 30 frames
  // With the frame from MakeQuiz this makes 28 frames, leaving about 0.03 s, still shown as 1.
  // Three more reach 31, one past the limit, so rounding in the summed frame times does not
  // matter.
  Step(27);
  EXPECT_EQ(Timer(quiz), "00:00:01");
  EXPECT_FALSE(level->restarting);
  Step(3);
  EXPECT_EQ(Timer(quiz), "00:00:00");
  EXPECT_TRUE(quiz->_stop);
  EXPECT_TRUE(level->restarting);
}

TEST_F(HighNumberTest, ATimerOfZeroNeverRunsOut) {
  HighNumberGameController* quiz = MakeQuiz(0);
  // Ten seconds. A timer of zero means no limit, and answers still count afterwards.
  Step(600);
  EXPECT_FALSE(level->restarting);
  Answer(quiz);
  Step();
  EXPECT_EQ(quiz->_currectQuestIndex, 1);
}
