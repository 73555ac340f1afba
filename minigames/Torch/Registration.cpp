/*
 * Enters the torch search controller in the registry under its class name.
 */
#include "minigames/Torch/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/Torch/TorchController.h"

void RegisterTorchGame(ComponentRegistry& registry) { registry.Add<TorchController>("TorchController"); }
