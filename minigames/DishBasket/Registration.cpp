/*
 * Adds the dish basket's five component types to the registry, under their bare class names
 * without the `DishBasket` namespace.
 */
#include "minigames/DishBasket/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/DishBasket/DishBasket.h"

void RegisterDishBasket(ComponentRegistry& registry) {
  registry.Add<DishBasket::Basket>("Basket");
  registry.Add<DishBasket::Ball>("Ball");
  registry.Add<DishBasket::DishReciver>("DishReciver");
  registry.Add<DishBasket::Pokeball>("Pokeball");
  registry.Add<DishBasket::PokemonLaunchPad>("PokemonLaunchPad");
}
