#pragma once
class ComponentRegistry;
/// The Earth defence: its controller and its two kinds of wave.
void RegisterEarthAsteroidGame(ComponentRegistry& registry);
