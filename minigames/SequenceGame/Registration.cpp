/*
 * Adds both numbering components, with and without markers, to the registry under their class
 * names.
 */
#include "minigames/SequenceGame/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/SequenceGame/SequenceGames.h"

void RegisterSequenceGames(ComponentRegistry& registry) {
  registry.Add<SequenceGameController>("SequenceGameController");
  registry.Add<SequenceSoundGameController>("SequenceSoundGameController");
}
