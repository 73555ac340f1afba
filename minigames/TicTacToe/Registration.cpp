/*
 * Enters both tic-tac-toe controllers in the component registry under their class names.
 */
#include "minigames/TicTacToe/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/TicTacToe/CrossGame.h"

void RegisterTicTacToe(ComponentRegistry& registry) {
  registry.Add<CrossGameController>("CrossGameController");
  registry.Add<CrossZeroGameController>("CrossZeroGameController");
}
