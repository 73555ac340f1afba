#pragma once
class ComponentRegistry;
/// The foot race and the jumping button.
void RegisterTapGames(ComponentRegistry& registry);
