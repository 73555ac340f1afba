#pragma once
class ComponentRegistry;
/// Progress-, trigger- and colour-driven effects, text effects, frame animation and sound hooks.
void RegisterEffects(ComponentRegistry& registry);
