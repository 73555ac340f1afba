#pragma once
class ComponentRegistry;
/// The pinball table whose hole dodges the ball.
void RegisterPinballGame(ComponentRegistry& registry);
