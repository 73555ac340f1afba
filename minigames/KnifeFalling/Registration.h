#pragma once
class ComponentRegistry;
/// The knives dropped onto a turning target.
void RegisterKnifeFallingGame(ComponentRegistry& registry);
