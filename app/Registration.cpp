/*
 * Fills the single shared component registry by passing it in turn to one registration function
 * for each group of components. Until this has run, the registry holds none of the types added
 * here.
 */
#include "app/Registration.h"

#include "components/LevelComponents.h"
#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/input/Button.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "foundation/FoundationComponents.h"
#include "game/GameComponents.h"
#include "minigames/MiniGames.h"
#include "monetization/MonetizationComponents.h"
#include "screens/ScreenComponents.h"

void RegisterAllComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  // A new group needs its own call here as well as its include, since nothing in this function
  // discovers components by itself.
  RegisterDataComponents(registry);
  RegisterInputComponents(registry);
  RegisterRenderComponents(registry);
  RegisterPhysicsComponents(registry);
  RegisterAnimComponents(registry);
  RegisterAudioComponents(registry);
  RegisterMonetizationComponents(registry);
  RegisterFoundationComponents(registry);
  RegisterGameComponents(registry);
  RegisterLevelComponents(registry);
  RegisterScreenComponents(registry);
  RegisterMiniGames(registry);
}
