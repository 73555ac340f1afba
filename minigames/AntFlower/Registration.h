#pragma once
class ComponentRegistry;
/// The ant climbing to the flower.
void RegisterAntFlowerGame(ComponentRegistry& registry);
