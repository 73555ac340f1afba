#pragma once
class ComponentRegistry;
/// Motion-sensor and device-state triggers.
void RegisterSensorTriggers(ComponentRegistry& registry);
