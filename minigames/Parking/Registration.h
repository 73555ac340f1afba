#pragma once
class ComponentRegistry;
/// Driving a car into its parking spot.
void RegisterParkingGame(ComponentRegistry& registry);
