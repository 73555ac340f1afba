#pragma once
class ComponentRegistry;
/// The endless flight: a strip of recycled tiles scrolling toward a moon.
void RegisterInfiniteFlight(ComponentRegistry& registry);
