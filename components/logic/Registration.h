#pragma once
class ComponentRegistry;
/// Sequences, counters, timers, combinators and condition triggers.
void RegisterLogicComponents(ComponentRegistry& registry);
