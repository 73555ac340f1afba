/*
 * Makes the two clip-playing component types known to the registry under their template names.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/data/ComponentRegistry.h"

void RegisterAnimComponents(ComponentRegistry& registry) {
  registry.Add<Animator>("Animator");
  registry.Add<Animation>("Animation");
}
