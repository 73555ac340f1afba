#pragma once
class ComponentRegistry;
/// The ladder climber and the maze runner under the cross joystick.
void RegisterCrossJoystickBodies(ComponentRegistry& registry);
