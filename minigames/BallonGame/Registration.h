#pragma once
class ComponentRegistry;
/// The balloon race.
void RegisterBallonGame(ComponentRegistry& registry);
