#pragma once
class ComponentRegistry;
/// The windows, widgets and popups that the game scene names.
void RegisterScreenComponents(ComponentRegistry& registry);
