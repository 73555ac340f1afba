#pragma once
// Selectable controls: a Selectable can be switched off (interactable); a Button calls its
// onClick bindings and listeners when clicked while interactable.

#include "engine/data/CallList.h"
#include "engine/data/Fields.h"
#include "engine/input/EventSystem.h"

class Selectable : public Behaviour {
 public:
  bool interactable = true;

  /// Interactable, enabled and active; canvas groups above may switch it off (see IsInteractable
  /// in the rendering layer's canvas groups once they take part).
  virtual bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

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
/// Button and Selectable.
void RegisterInputComponents(ComponentRegistry& registry);
