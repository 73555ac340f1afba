#pragma once
class ComponentRegistry;
/// The side-scrolling runner.
void RegisterRunnerGame(ComponentRegistry& registry);
