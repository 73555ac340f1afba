#pragma once
class ComponentRegistry;
/// The card trick.
void RegisterCardGame(ComponentRegistry& registry);
