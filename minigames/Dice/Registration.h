#pragma once
class ComponentRegistry;
/// The rolling dice and the mirror die.
void RegisterDiceGames(ComponentRegistry& registry);
