#pragma once
class ComponentRegistry;
/// Whack-a-mole: the dodging mole and its holes.
void RegisterWhackAMole(ComponentRegistry& registry);
