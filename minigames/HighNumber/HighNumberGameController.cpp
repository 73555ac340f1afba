/*
 * Builds questions as pairs of expression strings and polls the two taps every frame to judge the
 * answer. ShowNextQuest is the single step forward: Start calls it once and Update after each
 * right tap, and it re-arms the taps, refills the clock and picks the generator from
 * _currectQuestIndex. The right side is fixed in each generator, so the strings are not evaluated
 * when a tap is judged. The numbers come from two random sources, URandom's gameplay stream and
 * the engine's Random.
 */
#include "minigames/HighNumber/HighNumberGameController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "components/input/Tap.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/TextLabel.h"
#include "foundation/URandom.h"
#include "game/BaseLevel.h"
#include "game/GameController.h"

namespace {
int Gameplay(int min, int max) { return URandom::gameplay().Range(min, max); }

/// The numbers every question after the first is built from, drawn in this order as far as the
/// question uses them.
struct Numbers {
  int a = 0, b = 0, c = 0, e = 0;
  // Counts 4 and 5 draw the same four numbers. The redraw loops below take only from Random, so a
  // question uses a fixed number of gameplay draws (2, 2, 3, 4 and 4 for questions 1 to 5) however
  // often its offsets are rejected.
  static Numbers Draw(int count) {
    Numbers n;
    n.a = Gameplay(50, 100);
    n.b = Gameplay(10, 100);
    if (count > 2) n.c = Gameplay(100, 1000);
    if (count > 3) n.e = Gameplay(10, 100);
    return n;
  }
};

struct Offsets {
  int k = 0, m = 0, d = 0, n = 0;
  /// The offsets of questions 3 to 5 from the engine's Random, in the order k, m, d, n.
  static Offsets Draw(bool withN) {
    Offsets o;
    o.k = Random::Range(1, 5);
    o.m = Random::Range(10, 20);
    o.d = Random::Range(1, 10);
    if (withN) o.n = Random::Range(1, 9);
    return o;
  }
};
}  // namespace

HighNumberQuest HighNumberGameController::GenerateQuest1() {
  const int x = Gameplay(50, 100);
  const int y = Gameplay(10, 50);
  return {fmt::format("{}", x), fmt::format("{}", y), true};
}

HighNumberQuest HighNumberGameController::GenerateQuest2() {
  const Numbers v = Numbers::Draw(2);
  Offsets o;
  // With a = 99 and b = 10 the right side is 990: k = 2, m = 10 gives 12*89 = 1068 and is redrawn,
  // while k = 2, m = 19 gives 12*80 = 960 and is kept. That last pair passes for every a and b
  // drawn here, so the loop can end.
  do {
    o.k = Random::Range(2, 5);
    o.m = Random::Range(10, 20);
  } while (static_cast<long>(v.b + o.k) * (v.a - o.m) >= static_cast<long>(v.a) * v.b);
  return {fmt::format("{}*{}", v.b + o.k, v.a - o.m), fmt::format("{}*{}", v.a, v.b), false};
}

HighNumberQuest HighNumberGameController::GenerateQuest3() {
  const Numbers v = Numbers::Draw(3);
  // Using double keeps the fraction that integer division would drop, so close values still
  // compare correctly. For 60*40/200 = 12, the offsets k = 2, m = 10, d = 5 give 42*50/250 = 8.4
  // and are accepted.
  const double left = double(v.a) * v.b / v.c;
  Offsets o;
  do {
    o = Offsets::Draw(false);
  } while (double(v.b + o.k) * (v.a - o.m) / (v.c + 10 * o.d) >= left);
  return {fmt::format("{}*{}/{}", v.a, v.b, v.c),
          fmt::format("{}*{}/{}", v.b + o.k, v.a - o.m, v.c + 10 * o.d), true};
}

HighNumberQuest HighNumberGameController::GenerateQuest4() {
  const Numbers v = Numbers::Draw(4);
  const double left = double(v.a) * v.b / v.c + v.e;
  Offsets o;
  do {
    o = Offsets::Draw(true);
  } while (double(v.b + o.k) * (v.a - o.m) / (v.c + 10 * o.d) + (v.e - o.n) >= left);
  return {fmt::format("{}*{}/{}+{}", v.a, v.b, v.c, v.e),
          fmt::format("{}*{}/{}+{}", v.b + o.k, v.a - o.m, v.c + 10 * o.d, v.e - o.n), true};
}

HighNumberQuest HighNumberGameController::GenerateQuest5() {
  const Numbers v = Numbers::Draw(5);
  const double right = double(v.a + v.b) / v.c + v.e;
  Offsets o;
  // The first draw already passes: the right side exceeds 10 because e is at least 10, while the
  // left stays below 2, its upper sum being at most 195 and its lower one at least 111.
  do {
    o = Offsets::Draw(true);
  } while (double(v.b + o.k + v.a - o.m) / (v.c + 10 * o.d + v.e - o.n) >= right);
  return {fmt::format("({}+{})/({}+{})", v.b + o.k, v.a - o.m, v.c + 10 * o.d, v.e - o.n),
          fmt::format("({}+{})/{}+{}", v.a, v.b, v.c, v.e), false};
}

// With 4.2 seconds left the text is "00:00:05"; 00 appears only once the time is used up.
std::string HighNumberGameController::TimerText(float seconds) {
  // A frame longer than the time left would otherwise show "-01".
  const int whole = static_cast<int>(std::ceil(std::max(seconds, 0.0f)));
  return fmt::format("00:00:{:02}", whole);
}

void HighNumberGameController::SetMarkState(int index, bool state) {
  if (index < 0) return;
  if (index < static_cast<int>(dots.size()))
    if (GameObject* dot = dots[index].get()) dot->SetActive(!state);
  if (index < static_cast<int>(checkMarks.size()))
    if (GameObject* mark = checkMarks[index].get()) mark->SetActive(state);
}

void HighNumberGameController::Start() {
  for (int i = 0; i < static_cast<int>(dots.size()); ++i) SetMarkState(i, false);
  ShowNextQuest();
}

void HighNumberGameController::ShowNextQuest() {
  // Update reads Complete every frame, so a tap left set would answer the next question too.
  if (Tap* t = leftTap.get()) t->Reset();
  if (Tap* t = rightTap.get()) t->Reset();
  const int q = _currectQuestIndex++;
  if (q >= 4) {
    SetComplete();
    return;
  }
  _currentTimer = timer;
  // q is the index before the step: -1 at the start gives case 1, and 3 after the fourth right
  // answer gives question 5.
  switch (q + 2) {
    case 1: ShowQuest(GenerateQuest1()); break;
    case 2: ShowQuest(GenerateQuest2()); break;
    case 3: ShowQuest(GenerateQuest3()); break;
    case 4: ShowQuest(GenerateQuest4()); break;
    default: ShowQuest(GenerateQuest5()); break;
  }
}

void HighNumberGameController::ShowQuest(const HighNumberQuest& quest) {
  if (TextLabel* l = leftText.get()) l->SetText(quest.left);
  if (TextLabel* r = rightText.get()) r->SetText(quest.right);
  _correctLeft = quest.correctLeft;
}

void HighNumberGameController::RestartLevel() {
  GameController* controller = GameController::instance.get();
  if (BaseLevel* level = controller ? controller->currentLevel.get() : nullptr) level->OnRestart();
}

void HighNumberGameController::Fail() {
  _stop = true;
  RestartLevel();
}

void HighNumberGameController::Update() {
  if (Complete || _stop) return;
  // The clock comes before the taps, so an answer in the very frame where time runs out still
  // loses.
  if (_currentTimer > 0) {
    _currentTimer -= Time::deltaTime;
    if (TextLabel* t = timerText.get()) t->SetText(TimerText(_currentTimer));
    if (_currentTimer <= 0) {
      Fail();
      return;
    }
  }
  const bool left = leftTap && leftTap->Complete;
  const bool right = rightTap && rightTap->Complete;
  if (!left && !right) return;
  if (left && right) {
    RestartLevel();  // even when one of them is the answer
    return;
  }
  // Exactly one side is tapped here, so left alone tells which: false means the right side, and it
  // matches a false _correctLeft.
  if (left == _correctLeft) {
    // Marked before ShowNextQuest, which moves the index on to the next question.
    SetMarkState(_currectQuestIndex, true);
    ShowNextQuest();
  } else {
    Fail();
  }
}

void HighNumberGameController::Describe(Fields<HighNumberGameController> f) {
  BaseTrigger::Describe(f);
  f("timerText", &HighNumberGameController::timerText);
  f("dots", &HighNumberGameController::dots);
  f("checkMarks", &HighNumberGameController::checkMarks);
  f("leftTap", &HighNumberGameController::leftTap);
  f("rightTap", &HighNumberGameController::rightTap);
  f("timer", &HighNumberGameController::timer);
  f("leftText", &HighNumberGameController::leftText);
  f("rightText", &HighNumberGameController::rightText);
  f("_currentTimer", &HighNumberGameController::_currentTimer);
  f("_correctLeft", &HighNumberGameController::_correctLeft);
  f("_currectQuestIndex", &HighNumberGameController::_currectQuestIndex);
  f("_stop", &HighNumberGameController::_stop);
}
