#pragma once
class ComponentRegistry;
/// The search in the dark with a light that follows the finger.
void RegisterTorchGame(ComponentRegistry& registry);
