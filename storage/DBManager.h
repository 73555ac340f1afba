#pragma once
// The profile's entry for the start-up: Init waits one frame on the host, then hands over to
// UserDBManager::Init with the same host. Only the first call acts.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class DBManager {
 public:
  static void Init(Behaviour* host);
  /// The hand-over routine has run (the profile itself is ready at UserDBManager::WasInited).
  static bool WasInited() { return _wasInited; }
  /// Tests only: as before the first Init.
  static void Reset();

 private:
  static Routine InitRoutine(Behaviour* host);

  static inline bool _wasInit = false;
  static inline bool _wasInited = false;
};
