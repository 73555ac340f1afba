#pragma once
class ComponentRegistry;
/// The dart game.
void RegisterDartGame(ComponentRegistry& registry);
