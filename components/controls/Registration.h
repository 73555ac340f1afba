#pragma once
class ComponentRegistry;
/// The control panel that levels borrow from the game screen, its controls and their waiters.
void RegisterControls(ComponentRegistry& registry);
