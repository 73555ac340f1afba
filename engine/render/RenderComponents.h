#pragma once
// The rendering layer's component types, by the names templates use.

class ComponentRegistry;
void RegisterRenderComponents(ComponentRegistry& registry);
