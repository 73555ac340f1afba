#pragma once
class ComponentRegistry;
/// The one-stroke path across boxes.
void RegisterWaypointGame(ComponentRegistry& registry);
