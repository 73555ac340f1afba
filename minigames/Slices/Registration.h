#pragma once
class ComponentRegistry;
/// The pie-filling game.
void RegisterSliceGames(ComponentRegistry& registry);
