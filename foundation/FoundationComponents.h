#pragma once
class ComponentRegistry;
/// The foundation's components that scenes and level templates name (texts, permissions).
void RegisterFoundationComponents(ComponentRegistry& registry);
