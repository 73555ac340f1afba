#pragma once
class ComponentRegistry;
/// The mini-games: each game folder registers its controller and helpers in its own list, which
/// this one calls.
void RegisterMiniGames(ComponentRegistry& registry);
