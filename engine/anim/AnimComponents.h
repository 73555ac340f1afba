#pragma once
// The animation component types that templates name.
class ComponentRegistry;
void RegisterAnimComponents(ComponentRegistry& registry);
