#pragma once
class ComponentRegistry;
/// The mouse and tubes game.
void RegisterMouseTubes(ComponentRegistry& registry);
