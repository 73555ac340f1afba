#include "foundation/FoundationComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "foundation/DeviceUtils.h"
#include "foundation/LocalizedItem.h"
#include "foundation/PermissionManager.h"

void RegisterFoundationComponents(ComponentRegistry& registry) {
  registry.Add<PermissionManager>("PermissionManager");
  registry.Add<LocalizedItem>("LocalizedItem");
  registry.Add<LegacyLocalizedItem>("LegacyLocalizedItem");
  registry.Add<UIScript>("UIScript");
}
