#pragma once
class ComponentRegistry;
/// The level mechanics that level templates name.
void RegisterLevelComponents(ComponentRegistry& registry);
