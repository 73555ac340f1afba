#pragma once
class ComponentRegistry;
/// The ball that only the right picture kicks.
void RegisterSoccerBall(ComponentRegistry& registry);
