#pragma once
class ComponentRegistry;
/// The falling egg saved by a line.
void RegisterEggDropGame(ComponentRegistry& registry);
