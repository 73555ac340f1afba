#pragma once
// A counting puzzle on a red and a green square, each a `Tap` that fires on every press, with a
// counter label. Red must be counted up to `targetRedCount` first, then green up to
// `targetGreenCount`. The red counter skips 7 (after 6 it shows 8), so a red target of 7 cannot
// be reached. A red press after any green one, a green press before any red one, or reaching the
// green target with the wrong red count restarts the level; the red count is judged only on the
// press that reaches the green target.

#include "game/BaseTrigger.h"

class Tap;
class TextLabel;

class SquareTapGameController : public BaseTrigger {
 public:
  Ref<Tap> redTap;
  Ref<Tap> greenTap;
  Ref<TextLabel> redText;    // the red counter
  Ref<TextLabel> greenText;  // the green counter
  int targetRedCount = 0;
  int targetGreenCount = 0;
  int _redCounter = 0;
  int _greenCounter = 0;

  void Start() override;
  void OnDestroy() override;

  void OnRedTap();
  void OnGreenTap();

  static void Describe(Fields<SquareTapGameController> f);

 private:
  void Lose();
};
