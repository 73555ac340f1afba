#pragma once
// The physics component types that templates name.
class ComponentRegistry;
void RegisterPhysicsComponents(ComponentRegistry& registry);
