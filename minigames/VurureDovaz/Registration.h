#pragma once
class ComponentRegistry;
/// The endless roll stack and its pieces.
void RegisterRollStacking(ComponentRegistry& registry);
