#pragma once
class ComponentRegistry;
/// The two joystick platformers and the draggable platform.
void RegisterPlatformerGames(ComponentRegistry& registry);
