#pragma once
class ComponentRegistry;
/// The higher-number quiz.
void RegisterHighNumberGame(ComponentRegistry& registry);
