#pragma once
class ComponentRegistry;
/// The colour scatter that lays a level out at random.
void RegisterColorMultiplyGame(ComponentRegistry& registry);
