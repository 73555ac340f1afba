#pragma once
class ComponentRegistry;
/// The word typing game.
void RegisterWordType(ComponentRegistry& registry);
