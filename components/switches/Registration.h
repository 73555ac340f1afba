#pragma once
class ComponentRegistry;
/// Show/hide switches, toggles and swapping slots.
void RegisterSwitches(ComponentRegistry& registry);
