#pragma once
class ComponentRegistry;
/// The snowball that grows and shrinks.
void RegisterSnowball(ComponentRegistry& registry);
