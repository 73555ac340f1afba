#pragma once
// Puts the UI graphics under a pointer into the event system's hits. A hit's order is the
// number of draw-list items minus its place from the front, so that the frontmost graphic has
// the highest order and other raycasters can rank their hits against the same draw list
// (DrawList::FrontIndexOf of the object that draws them).

#include "engine/input/EventSystem.h"

class GraphicRaycaster : public PointerRaycaster {
 public:
  void Raycast(Vector2 screen, std::vector<RaycastResult>& out) override;
};
