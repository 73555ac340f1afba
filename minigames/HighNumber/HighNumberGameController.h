#pragma once
// A timed quiz of five questions, each two arithmetic expressions: tap the larger side before the
// countdown runs out. A right tap ticks off a progress mark and shows the next question; the
// fifth completes the trigger. A wrong tap, both sides at once, or the time running out restarts
// the level.

#include <string>
#include <vector>

#include "game/BaseTrigger.h"

class Tap;
class TextLabel;

/// The two sides of one question and which of them is the answer.
struct HighNumberQuest {
  std::string left;
  std::string right;
  bool correctLeft = false;
};

/// The higher-number quiz: five questions against a countdown of `timer` seconds each.
class HighNumberGameController : public BaseTrigger {
 public:
  Ref<TextLabel> timerText;
  std::vector<Ref<GameObject>> dots;        // one open mark per question
  std::vector<Ref<GameObject>> checkMarks;  // one ticked mark per question, same index
  Ref<Tap> leftTap;
  Ref<Tap> rightTap;
  float timer = 5;  // seconds per question; 0 or below: no time-out
  Ref<TextLabel> leftText;
  Ref<TextLabel> rightText;
  float _currentTimer = 0;  // seconds left for the question on screen
  bool _correctLeft = false;
  int _currectQuestIndex = -1;  // 0 to 4 once the first question is shown
  bool _stop = false;           // ended by a wrong answer or the time running out

  /// Shows `checkMarks`[index] when `state`, else `dots`[index].
  void SetMarkState(int index, bool state);
  /// Resets both taps and shows the next question with the full time, or completes after the
  /// fifth.
  void ShowNextQuest();

  /// Question 1 to 5. The first draws its own two numbers; the others draw a, b, c and e from
  /// the gameplay stream and their offsets from the engine's Random, redrawing the offsets until
  /// the fixed answer side is strictly the larger.
  static HighNumberQuest GenerateQuest1();
  static HighNumberQuest GenerateQuest2();
  static HighNumberQuest GenerateQuest3();
  static HighNumberQuest GenerateQuest4();
  static HighNumberQuest GenerateQuest5();
  /// The countdown text for `seconds` left: "00:00:SS", rounded up, never below zero.
  static std::string TimerText(float seconds);

  void Start() override;
  void Update() override;
  static void Describe(Fields<HighNumberGameController> f);

 private:
  void ShowQuest(const HighNumberQuest& quest);
  void RestartLevel();
  void Fail();
};
