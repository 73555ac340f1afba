#pragma once
class ComponentRegistry;
/// The puzzle field: a scrolling tray of pieces and the board they are dragged onto.
void RegisterPuzzleField(ComponentRegistry& registry);
