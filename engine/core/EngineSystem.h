#pragma once
// A subsystem of the engine (input, physics, event system, animation, rendering) that the world
// calls at its fixed places in the frame. Systems are called in the order they were added.

class World;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  /// Step 1: poll devices or apply the scripted input.
  virtual void PollInput() {}
  /// Inside each fixed step, after FixedUpdate: advance the simulation by `dt` seconds and
  /// deliver the contact messages collected during it.
  virtual void PhysicsStep(float dt) {}
  /// Step 4: pointer events.
  virtual void EventSystemStep() {}
  /// Step 7: tweens and animations.
  virtual void AnimationStep() {}
  /// Step 9: draw the frame (a headless world may have no renderer at all).
  virtual void Render() {}
  /// The active scene's objects are about to be destroyed for a scene load.
  virtual void OnSceneUnloading() {}
  /// Step 11, last: the objects destroyed this frame are freed (and a pending scene is built).
  virtual void AfterCleanup() {}
};
