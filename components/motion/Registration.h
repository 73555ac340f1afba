#pragma once
class ComponentRegistry;
/// Trigger-driven motion, following, alignment, swings and trajectories.
void RegisterMotionComponents(ComponentRegistry& registry);
