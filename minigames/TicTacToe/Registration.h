#pragma once
class ComponentRegistry;
/// The tic-tac-toe games.
void RegisterTicTacToe(ComponentRegistry& registry);
