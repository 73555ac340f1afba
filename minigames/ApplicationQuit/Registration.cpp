/*
 * Adds the trigger for leaving and reopening the app to the component registry by name.
 */
#include "minigames/ApplicationQuit/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/ApplicationQuit/ApplicationQuitGameController.h"

void RegisterApplicationQuitGame(ComponentRegistry& registry) {
  registry.Add<ApplicationQuitGameController>("ApplicationQuitGameController");
}
