#pragma once
// A level fixture for the mini-games: no error mark pending, seeded random streams, and taps
// made and pressed in code.

#include <string>

#include "components/input/Tap.h"
#include "foundation/URandom.h"
#include "screens/GameWindow.h"
#include "tests/support/LevelFixture.h"

class MiniGameFixture : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    GameWindow::showErrorOnScreenCenter = false;
    URandom::Init(1);
  }
  void TearDown() override {
    GameWindow::showErrorOnScreenCenter = false;
    LevelFixture::TearDown();
  }

  Tap* MakeTap(const std::string& name) { return Object(name.c_str())->AddComponent<Tap>(); }
  /// One press of a tap that fires on every press: a completion, then ready again.
  static void Pulse(Tap* tap) {
    tap->SetComplete();
    tap->Reset();
  }
  /// Back to play after a lost round: the level not restarting, its reload called off.
  void CancelRestart() {
    level->restarting = false;
    GameWindow::showErrorOnScreenCenter = false;
    controller->StopRoutine(controller->levelRestart);
  }
  /// A level root that wins when `trigger` completes, as when it is the level's final trigger.
  void WinLevelOn(BaseTrigger* trigger) {
    trigger->onComplete.Add([this] { level->complete = true; });
  }
};
