#pragma once
class ComponentRegistry;
/// The race of a plane and a yacht with a tail-wind cloud.
void RegisterYachtPlaneRace(ComponentRegistry& registry);
