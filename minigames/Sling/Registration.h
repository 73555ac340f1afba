#pragma once
class ComponentRegistry;
/// The sling game and its loading variant, with the pocket drag and the aim marker and line.
void RegisterSlingGames(ComponentRegistry& registry);
