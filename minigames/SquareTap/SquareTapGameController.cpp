/*
 * Counts presses of two squares and judges them as they arrive. The counters also record the
 * phase: a green count above zero closes the red phase, and a red count above zero opens the green
 * one.
 */
#include "minigames/SquareTap/SquareTapGameController.h"

#include <string>

#include "components/input/Tap.h"
#include "components/logic/LevelCalls.h"
#include "engine/render/TextLabel.h"

void SquareTapGameController::Start() {
  if (Tap* red = redTap.get()) red->onComplete.Add(this, &SquareTapGameController::OnRedTap);
  if (Tap* green = greenTap.get()) green->onComplete.Add(this, &SquareTapGameController::OnGreenTap);
}

void SquareTapGameController::OnDestroy() {
  // Undoes the subscriptions from Start, so the taps do not call a destroyed controller.
  if (Tap* red = redTap.get()) red->onComplete.Remove(this, &SquareTapGameController::OnRedTap);
  if (Tap* green = greenTap.get()) green->onComplete.Remove(this, &SquareTapGameController::OnGreenTap);
}

void SquareTapGameController::Lose() {
  logic::LevelRestart();
  SetEnabled(false);
}

void SquareTapGameController::OnRedTap() {
  if (_greenCounter > 0) return Lose();
  // The count runs 5, 6, 8, 9.
  _redCounter += _redCounter == 6 ? 2 : 1;
  if (TextLabel* label = redText.get()) label->SetText(std::to_string(_redCounter));
  // Green is still 0 after the check above, so red alone completes the puzzle only when the green
  // target is 0. Overshooting red is not punished here.
  if (_redCounter == targetRedCount && _greenCounter == targetGreenCount) SetComplete();
}

void SquareTapGameController::OnGreenTap() {
  if (_redCounter > 0) {
    ++_greenCounter;
    if (TextLabel* label = greenText.get()) label->SetText(std::to_string(_greenCounter));
    if (_greenCounter != targetGreenCount) return;
    // With targets 3 and 2, three reds and two greens complete; four reds and two greens fall
    // through to Lose, as does a green press before any red.
    if (_redCounter == targetRedCount) return SetComplete();
  }
  Lose();
}

void SquareTapGameController::Describe(Fields<SquareTapGameController> f) {
  BaseTrigger::Describe(f);
  f("redTap", &SquareTapGameController::redTap);
  f("greenTap", &SquareTapGameController::greenTap);
  f("redText", &SquareTapGameController::redText);
  f("greenText", &SquareTapGameController::greenText);
  f("targetRedCount", &SquareTapGameController::targetRedCount);
  f("targetGreenCount", &SquareTapGameController::targetGreenCount);
  f("_redCounter", &SquareTapGameController::_redCounter);
  f("_greenCounter", &SquareTapGameController::_greenCounter);
}
