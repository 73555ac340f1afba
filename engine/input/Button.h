#pragma once
// Selectable controls.
//
// - Selectable: a control that can be switched off (interactable).
// - Button: calls its onClick bindings and listeners when clicked while interactable.

#include "engine/data/CallList.h"
#include "engine/data/Fields.h"
#include "engine/input/EventSystem.h"
#include "engine/render/CanvasGroup.h"

class Selectable : public Behaviour {
 public:
  bool interactable = true;

  /// Interactable, enabled and active, and no canvas group at or above it switches it off.
  virtual bool IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::Of(gameObject()).interactable;
  }

  static void Describe(Fields<Selectable> f) { f("interactable", &Selectable::interactable); }
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  CallList onClick;

  void OnPointerClick(PointerEventData& eventData) override {
    if (IsInteractable()) onClick.Invoke();
  }

  static void Describe(Fields<Button> f) {
    Selectable::Describe(f);
    f("onClick", &Button::onClick);
  }
};

class ComponentRegistry;
/// Button, Selectable and InputField.
void RegisterInputComponents(ComponentRegistry& registry);
