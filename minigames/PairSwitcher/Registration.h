#pragma once
class ComponentRegistry;
/// The pair switcher.
void RegisterPairSwitcherGame(ComponentRegistry& registry);
