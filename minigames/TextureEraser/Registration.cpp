/*
 * Registers the eraser component with a registry under its class name.
 */
#include "minigames/TextureEraser/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/TextureEraser/TextureEraser.h"

void RegisterTextureEraser(ComponentRegistry& registry) { registry.Add<TextureEraser>("TextureEraser"); }
