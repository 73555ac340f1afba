#pragma once
// Showing and hiding a widget's optional parts: an object, or the object of a component,
// whichever the reference names; nothing when it is unset or gone.

#include <type_traits>

#include "engine/core/GameObject.h"

inline void SetShown(GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

template <class C>
void SetShown(const Ref<C>& ref, bool shown) {
  if constexpr (std::is_same_v<C, GameObject>)
    SetShown(ref.get(), shown);
  else if (C* c = ref.get())
    c->gameObject()->SetActive(shown);
}
