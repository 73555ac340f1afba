/*
 * Ties the motion component types to string names in the ComponentRegistry that the caller passes
 * in, with one Add call per type. Each name is spelled exactly like its class. No state is kept
 * here, so the registry alone carries the result.
 */
#include "components/motion/Registration.h"

#include "components/motion/Alignment.h"
#include "components/motion/BallonFlyTrigger.h"
#include "components/motion/CoinRotation.h"
#include "components/motion/Placement.h"
#include "components/motion/FollowSync.h"
#include "components/motion/GravitySwing.h"
#include "components/motion/SliderAgent.h"
#include "components/motion/Trajectories.h"
#include "components/motion/TriggerMotion.h"
#include "engine/data/ComponentRegistry.h"

// A new component needs both its header among the includes above and a line here, because the type
// itself is the template argument.
void RegisterMotionComponents(ComponentRegistry& registry) {
  // The string and the template argument are independent: a misspelt name still compiles and is
  // simply registered as written, so check both when a class is renamed.
  registry.Add<SliderAgent>("SliderAgent");
  registry.Add<RectangleSliderAgent>("RectangleSliderAgent");
  registry.Add<MoveObject>("MoveObject");
  registry.Add<RotateObject>("RotateObject");
  registry.Add<RotateRigidbody2dObject>("RotateRigidbody2dObject");
  registry.Add<FixedRotateObject>("FixedRotateObject");
  registry.Add<RotateOnTrigger>("RotateOnTrigger");
  registry.Add<Rotation>("Rotation");
  registry.Add<TwoAngleRotation>("TwoAngleRotation");
  registry.Add<RandomStepRotation>("RandomStepRotation");
  registry.Add<AlignElements>("AlignElements");
  registry.Add<AlignObject>("AlignObject");
  registry.Add<AlignToScreenBorder>("AlignToScreenBorder");
  registry.Add<LookAtPoint>("LookAtPoint");
  registry.Add<SnapToScreenPixel>("SnapToScreenPixel");
  registry.Add<AcceleratedTransition>("AcceleratedTransition");
  registry.Add<DropOut>("DropOut");
  registry.Add<JumpingBall>("JumpingBall");
  registry.Add<AccelerationToRigidbody2d>("AccelerationToRigidbody2d");
  registry.Add<AddForceTrigger>("AddForceTrigger");
  // This one derives from Behaviour directly and not from BaseTrigger; both kinds are added in the
  // same way.
  registry.Add<MoveRigidbodyBySwipe>("MoveRigidbodyBySwipe");
  registry.Add<BallonFlyTrigger>("BallonFlyTrigger");
  registry.Add<CoinRotation>("CoinRotation");
  registry.Add<ParentChanger>("ParentChanger");
  registry.Add<FixedWorldPosition>("FixedWorldPosition");
  registry.Add<SyncPosition>("SyncPosition");
  registry.Add<SyncScale>("SyncScale");
  registry.Add<SyncScreenPosition>("SyncScreenPosition");
  registry.Add<Follower>("Follower");
  registry.Add<Shadow>("Shadow");
  registry.Add<FreezeRotation>("FreezeRotation");
  registry.Add<MoveToTarget>("MoveToTarget");
  registry.Add<GravityRotation>("GravityRotation");
  registry.Add<TriggerGravityRotation>("TriggerGravityRotation");
}
