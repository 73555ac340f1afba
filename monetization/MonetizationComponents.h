#pragma once
// The component types of monetization/ that scenes may name.

class ComponentRegistry;

void RegisterMonetizationComponents(ComponentRegistry& registry);
