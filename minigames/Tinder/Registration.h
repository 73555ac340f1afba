#pragma once
class ComponentRegistry;
/// The profile choice: the ring of pictures and the judge of the tap.
void RegisterTinderGame(ComponentRegistry& registry);
