#pragma once
class ComponentRegistry;
/// The cars that loop across a road until the light turns green.
void RegisterRoadCrossing(ComponentRegistry& registry);
