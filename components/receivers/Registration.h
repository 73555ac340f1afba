#pragma once
class ComponentRegistry;
/// Drop zones that take in what is dragged onto them.
void RegisterReceivers(ComponentRegistry& registry);
