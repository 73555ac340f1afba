/*
 * Adds the burger controller and the burger's collider component to the given registry, each under
 * its own class name.
 */
#include "minigames/BurgerCatch/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/BurgerCatch/BurgerGame.h"

void RegisterBurgerGame(ComponentRegistry& registry) {
  registry.Add<BurgerGameController>("BurgerGameController");
  registry.Add<BurgerCollider>("BurgerCollider");
}
