#pragma once
// The game's host of routines that must outlive the component that starts them: a Changer's
// sequence goes on when the Changer hides its own object, the flying key when its screen part
// is hidden, the store redirect when the rate-us dialog closes itself. The window manager of the
// game scene takes the post when it registers and leaves it when it goes; nothing here needs
// the screens.
//
// The host outlives levels, not scenes: a routine on it names what it touches with a
// RoutineGuard (engine/core/Routine.h), so it ends quietly once that has gone.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class RoutineHost {
 public:
  /// Makes `host` the host, replacing any other.
  static void Set(Behaviour* host);
  /// Leaves the post empty when `host` holds it.
  static void Leave(Behaviour* host);
  /// The host, or null (a scene without screens, or before the window manager registered).
  static Behaviour* Get() { return host_.get(); }
  /// Starts `routine` on the host; without one, on `fallback` (the caller itself, so that the
  /// routine then ends with the caller's object); without either, drops it. The handle is empty
  /// when nothing started.
  static RoutineHandle Start(Routine routine, Behaviour* fallback = nullptr);

 private:
  static inline Ref<Behaviour> host_;
};
