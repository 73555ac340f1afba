#pragma once
class ComponentRegistry;
/// Drawing a shape with the finger.
void RegisterGestureGame(ComponentRegistry& registry);
