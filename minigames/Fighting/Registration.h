#pragma once
class ComponentRegistry;
/// The side-view fight on the panel's left-right joystick.
void RegisterFightingGame(ComponentRegistry& registry);
