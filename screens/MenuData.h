#pragma once
// Lends the game screen's key counter to level tricks that restyle it (TextColorChanger).

#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/render/TextLabel.h"

class MenuData : public Behaviour {
 public:
  Ref<GameObject> keys;  // the key counter

  /// A new list holding the first active text label on `keys` or its children (empty without).
  std::vector<Ref<TextLabel>> Texts() const {
    std::vector<Ref<TextLabel>> texts;
    if (GameObject* counter = keys.get())
      if (TextLabel* label = counter->GetComponentInChildren<TextLabel>()) texts.push_back(label);
    return texts;
  }

  static void Describe(Fields<MenuData> f) { f("keys", &MenuData::keys); }
};
