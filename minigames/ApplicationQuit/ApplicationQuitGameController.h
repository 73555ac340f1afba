#pragma once
// The level whose answer is to leave the game. Every quit, pause, resume and loss of focus while
// the level is played marks the current level position in the profile's
// `applicationQuitOnLevel` and saves it at once, so the mark survives the app being closed. Two
// frames after the level starts it completes when the mark holds its own position, and clears
// the mark (saved), so that the next play of the level has to leave again. A leave and return
// without a reload of the level completes nothing until it is loaded again. Once complete it
// marks nothing more: the won level stays on screen under the level-end panel, and a leave
// there would otherwise mark it again and win its next play at once.

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

/// Completes when its level is opened again after the player left the app on it.
class ApplicationQuitGameController : public BaseTrigger {
 public:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  static void Describe(Fields<ApplicationQuitGameController> f) { BaseTrigger::Describe(f); }

 private:
  Routine CheckMark();
  /// The current level position into the profile, saved; nothing once complete.
  void Mark();
};
