/*
 * Registers the tray's layout and drag, the pieces' drag, the board band and the pulsing receiver,
 * each under its own class name.
 */
#include "minigames/PuzzleField/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/PuzzleField/PuzzleField.h"

void RegisterPuzzleField(ComponentRegistry& registry) {
  registry.Add<PuzzleFieldController>("PuzzleFieldController");
  registry.Add<PuzzleFieldTapAndMove>("PuzzleFieldTapAndMove");
  registry.Add<PuzzleTapAndMove>("PuzzleTapAndMove");
  registry.Add<PuzzleFieldReciver>("PuzzleFieldReciver");
  registry.Add<PuzzleReturnReciver>("PuzzleReturnReciver");
}
