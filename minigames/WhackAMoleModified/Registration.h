#pragma once
class ComponentRegistry;
/// Whack-a-mole with holes that swallow one another when dragged together.
void RegisterWhackAMoleModified(ComponentRegistry& registry);
