#pragma once
class ComponentRegistry;
/// The cork board that dragged objects are pinned to.
void RegisterPinBoard(ComponentRegistry& registry);
