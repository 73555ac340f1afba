#pragma once
class ComponentRegistry;
/// The numbers on tap-in-order items.
void RegisterSequenceGames(ComponentRegistry& registry);
