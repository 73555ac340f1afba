#pragma once
class ComponentRegistry;
/// The batting game: pitch timer, pitching machine and flying balls.
void RegisterBaseballGame(ComponentRegistry& registry);
