#pragma once
class ComponentRegistry;
/// The mouse lab: the mouse that runs through the maze, and its crossings.
void RegisterMouseLab(ComponentRegistry& registry);
