/*
 * Ties component classes to the text names by which authored data refers to them, in the registry
 * the caller passes in.
 */
#include "foundation/FoundationComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "foundation/CanvasHelper.h"
#include "foundation/DeviceUtils.h"
#include "foundation/LocalizedItem.h"
#include "foundation/PermissionManager.h"
#include "foundation/SpriteHelpers.h"

void RegisterFoundationComponents(ComponentRegistry& registry) {
  // The name is a separate string: renaming the class does not change it.
  registry.Add<PermissionManager>("PermissionManager");
  registry.Add<LocalizedItem>("LocalizedItem");
  registry.Add<LegacyLocalizedItem>("LegacyLocalizedItem");
  registry.Add<UIScript>("UIScript");
  registry.Add<CanvasHelper>("CanvasHelper");
  registry.Add<SetCanvasCamera>("SetCanvasCamera");
  registry.Add<SpriteFromTexture>("SpriteFromTexture");
  registry.Add<SpriteSwitcher>("SpriteSwitcher");
}
