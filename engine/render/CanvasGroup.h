#pragma once
// Fades and blocks a whole UI subtree: the alpha multiplies every graphic below, and
// interactable / blocksRaycasts switch the subtree off for the event system. Groups combine
// down the hierarchy unless one ignores its parent groups.

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"

class CanvasGroup : public Behaviour {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  struct State {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  /// The combined effect of the enabled groups on `object` and above it.
  static State Of(const GameObject* object);
  /// The same, given the state of the parent: what the groups on `object` itself add.
  static State Apply(const GameObject* object, State parent);

  static void Describe(Fields<CanvasGroup> f) {
    f("alpha", &CanvasGroup::alpha);
    f("interactable", &CanvasGroup::interactable);
    f("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    f("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  }
};
