#pragma once
class ComponentRegistry;
/// The colour-target sling.
void RegisterColorSlingGame(ComponentRegistry& registry);
