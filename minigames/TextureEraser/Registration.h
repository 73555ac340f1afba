#pragma once
class ComponentRegistry;
/// The scratch-off eraser.
void RegisterTextureEraser(ComponentRegistry& registry);
