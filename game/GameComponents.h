#pragma once
class ComponentRegistry;
/// The level framework's components that scenes and level templates name.
void RegisterGameComponents(ComponentRegistry& registry);
