#pragma once
class ComponentRegistry;
/// The level won by leaving the app and coming back.
void RegisterApplicationQuitGame(ComponentRegistry& registry);
