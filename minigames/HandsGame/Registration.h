#pragma once
class ComponentRegistry;
/// Rock-paper-scissors played by shaking the phone.
void RegisterHandsGame(ComponentRegistry& registry);
