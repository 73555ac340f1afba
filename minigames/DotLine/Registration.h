#pragma once
class ComponentRegistry;
/// The one-stroke dot games.
void RegisterDotLineGames(ComponentRegistry& registry);
