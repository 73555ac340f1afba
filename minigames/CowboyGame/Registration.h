#pragma once
class ComponentRegistry;
/// The quick-draw duel.
void RegisterCowboyGame(ComponentRegistry& registry);
