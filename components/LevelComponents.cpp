#include "components/LevelComponents.h"

#include "components/Changer.h"
#include "components/DragStubs.h"
#include "components/Reciver.h"
#include "components/SensorTriggers.h"
#include "components/StandartControls.h"
#include "components/Switcher.h"
#include "components/Tap.h"
#include "components/TapAndMove.h"
#include "engine/data/ComponentRegistry.h"

void RegisterLevelComponents(ComponentRegistry& registry) {
  registry.Add<Tap>("Tap");
  registry.Add<TapAndMove>("TapAndMove");
  registry.Add<Reciver>("Reciver");
  registry.Add<TapAndMoveReciver>("TapAndMoveReciver");
  registry.Add<RectReciver>("RectReciver");
  registry.Add<UnReciver>("UnReciver");
  registry.Add<Changer>("Changer");
  registry.Add<TriggerChanger>("TriggerChanger");
  registry.Add<SwitcherTrigger>("SwitcherTrigger");
  registry.Add<SwitcherReciver>("SwitcherReciver");
  registry.Add<SwitcherObject>("SwitcherObject");
  registry.Add<EnableTrigger>("EnableTrigger");
  registry.Add<GyroTrigger>("GyroTrigger");
  registry.Add<AxelerometrShake>("AxelerometrShake");
  registry.Add<AxelerometrMove>("AxelerometrMove");
  registry.Add<StandartControls>("StandartControls");
}
