#pragma once
class ComponentRegistry;
/// The golf swing charged by holding a tap.
void RegisterToiletGolf(ComponentRegistry& registry);
