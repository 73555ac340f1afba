#pragma once
// The audio component types that templates name.
class ComponentRegistry;
void RegisterAudioComponents(ComponentRegistry& registry);
