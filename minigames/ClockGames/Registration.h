#pragma once
class ComponentRegistry;
/// The clock set to the phone's time and the time typed on the number pad.
void RegisterClockGames(ComponentRegistry& registry);
