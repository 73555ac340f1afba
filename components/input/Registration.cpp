/*
 * Enters the input components in a registry, pairing a name with each class. The single function
 * does this in one pass and keeps no state of its own.
 */
#include "components/input/Registration.h"

#include "components/input/CardController.h"
#include "components/input/DeployFingureTrigger.h"
#include "components/input/FanStarter.h"
#include "components/input/GestureDraw.h"
#include "components/input/Hold.h"
#include "components/input/Shake.h"
#include "components/input/SliderController.h"
#include "components/input/SpinBars.h"
#include "components/input/SwipeTrigger.h"
#include "components/input/Tap.h"
#include "components/input/TapAndMove.h"
#include "components/input/TapAndMoveVariants.h"
#include "components/input/TapAndRotate.h"
#include "components/input/TouchHelpers.h"
#include "engine/data/ComponentRegistry.h"

// Each name is spelled exactly like its class, including DeployFingureTrigger and MultyTap. The
// string is independent of the class, so renaming a class in code leaves its registered name as it
// was.
void RegisterInputMechanics(ComponentRegistry& registry) {
  registry.Add<Tap>("Tap");
  registry.Add<TapAndMove>("TapAndMove");
  registry.Add<TapAndMoveRigidbody>("TapAndMoveRigidbody");
  registry.Add<TapAndMoveCollision>("TapAndMoveCollision");
  registry.Add<TapAndMoveUnlocker>("TapAndMoveUnlocker");
  registry.Add<TapAndMoveHorizontalBounds>("TapAndMoveHorizontalBounds");
  registry.Add<TapAndRotate>("TapAndRotate");
  registry.Add<TapAndRotateX>("TapAndRotateX");
  registry.Add<Scaler>("Scaler");
  registry.Add<Shake>("Shake");
  registry.Add<SliderController>("SliderController");
  registry.Add<DeployFingureTrigger>("DeployFingureTrigger");
  // The reels and the machine that judges them are separate components, so each has its own entry.
  registry.Add<SpinBarController>("SpinBarController");
  registry.Add<SpinController>("SpinController");
  registry.Add<FanStarter>("FanStarter");
  registry.Add<CardController>("CardController");
  registry.Add<Hold>("Hold");
  registry.Add<MultyTap>("MultyTap");
  // DelayedHold is entered beside its base Hold; a derived component gets its own name.
  registry.Add<DelayedHold>("DelayedHold");
  registry.Add<EnterTap>("EnterTap");
  registry.Add<TapSwipeSelector>("TapSwipeSelector");
  registry.Add<SyncFingerPosition>("SyncFingerPosition");
  registry.Add<SwipeTrigger>("SwipeTrigger");
  registry.Add<SwipeProgressTrigger>("SwipeProgressTrigger");
  registry.Add<VerticalAlphabetCircle>("VerticalAlphabetCircle");
  // GesturePattern has no entry because it is plain data held in this component's patterns field.
  registry.Add<GestureRecognizer>("GestureRecognizer");
  registry.Add<GestureDrawDetector>("GestureDrawDetector");
}
