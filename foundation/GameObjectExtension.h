#pragma once
// Layer helpers for objects.

#include "engine/core/GameObject.h"

class GameObjectExtension {
 public:
  /// Sets the object's render and physics layer; with includeChildren also every object below
  /// it, inactive ones included.
  static void SetLayer(GameObject* object, int layer, bool includeChildren) {
    if (!object) return;
    object->layer = layer;
    if (!includeChildren) return;
    for (const auto& child : object->children()) SetLayer(child.get(), layer, true);
  }
};
