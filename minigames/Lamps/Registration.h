#pragma once
class ComponentRegistry;
/// The lamp puzzles.
void RegisterLampGames(ComponentRegistry& registry);
