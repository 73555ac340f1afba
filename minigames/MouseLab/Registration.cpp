/*
 * Enters the maze's controller and crossing under their bare class names, without the `MouseLab`
 * namespace.
 */
#include "minigames/MouseLab/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/MouseLab/MouseLab.h"

void RegisterMouseLab(ComponentRegistry& registry) {
  registry.Add<MouseLab::MouseLabGameController>("MouseLabGameController");
  registry.Add<MouseLab::MouseLabCrossing>("MouseLabCrossing");
}
