#pragma once
class ComponentRegistry;
/// Taps, drags, turns, pinches, holds and swipes.
void RegisterInputMechanics(ComponentRegistry& registry);
