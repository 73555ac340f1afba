/*
 * Folds the enabled groups along a parent chain into one state, starting at the root so that each
 * level builds on the one above.
 */
#include "engine/render/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"

CanvasGroup::State CanvasGroup::Apply(const GameObject* object, State parent) {
  State s = parent;
  for (const auto& c : object->components()) {
    auto* g = dynamic_cast<CanvasGroup*>(c.get());
    if (!g || !g->enabled()) continue;
    // The reset also drops earlier groups on this same object: parent alpha 0.5 and own alpha 0.8
    // give 0.8, not 0.4.
    if (g->ignoreParentGroups) s = State{};
    s.alpha *= Mathf::Clamp01(g->alpha);
    s.interactable = s.interactable && g->interactable;
    s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
  }
  return s;
}

CanvasGroup::State CanvasGroup::Of(const GameObject* object) {
  std::vector<const GameObject*> chain;
  for (const GameObject* o = object; o; o = o->parent()) chain.push_back(o);
  State s;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) s = Apply(*it, s);
  return s;
}
