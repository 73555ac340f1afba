#pragma once
// Moves a screen-space object of a level into the game screen's level container, where the
// level's interface parts are shown, keeping its anchored position and world rotation and
// giving it scale 1.

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/render/RectTransform.h"

class UIElement : public Behaviour {
 public:
  Ref<RectTransform> _rectTransform;  // its own, taken at start

  void Start() override;
  void MigrateToGameWindow();

  static void Describe(Fields<UIElement> f) { f("_rectTransform", &UIElement::_rectTransform); }
};
