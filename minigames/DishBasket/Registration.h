#pragma once
class ComponentRegistry;
/// The dish basket: balls from the basket or the launch pad thrown at dishes.
void RegisterDishBasket(ComponentRegistry& registry);
