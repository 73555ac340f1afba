#pragma once
class ComponentRegistry;
/// The rotating ring puzzles.
void RegisterSwipeRingGames(ComponentRegistry& registry);
