#pragma once
class ComponentRegistry;
/// The falling burgers and their catchers.
void RegisterBurgerGame(ComponentRegistry& registry);
