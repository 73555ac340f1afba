#pragma once
class ComponentRegistry;
/// The square tap count puzzle.
void RegisterSquareTap(ComponentRegistry& registry);
