#pragma once
class ComponentRegistry;
/// The shell game.
void RegisterBallAndGlassesGame(ComponentRegistry& registry);
