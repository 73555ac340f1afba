#pragma once
class ComponentRegistry;
/// The paparazzo timing game.
void RegisterPaparazziGame(ComponentRegistry& registry);
