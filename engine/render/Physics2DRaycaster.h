#pragma once
// Puts the 2D colliders under a pointer into the event system's hits: the point where the
// main camera sees the pointer, tested against every collider but those on the layer that
// ray casts ignore. Hits rank against UI graphics through the draw list (DrawList::
// PointerOrder): a collider on a sprite ranks as the sprite is drawn.

#include "engine/input/EventSystem.h"

class Physics2DRaycaster : public PointerRaycaster {
 public:
  void Raycast(Vector2 screen, std::vector<RaycastResult>& out) override;
};
