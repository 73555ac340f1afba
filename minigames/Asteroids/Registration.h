#pragma once
class ComponentRegistry;
/// The asteroid field and the single tappable asteroid.
void RegisterAsteroidGames(ComponentRegistry& registry);
