/*
 * Fills the component registry with the logic types, pairing each type with a string. The single
 * function keeps no state of its own and works only on the registry handed to it.
 */
#include "components/logic/Registration.h"

#include "components/logic/Combinators.h"
#include "components/logic/ConditionTriggers.h"
#include "components/logic/GameScreenOverrides.h"
#include "components/logic/Hooks.h"
#include "components/logic/LogicHelpers.h"
#include "components/logic/Sequences.h"
#include "components/logic/SpatialTriggers.h"
#include "engine/data/ComponentRegistry.h"

void RegisterLogicComponents(ComponentRegistry& registry) {
  // Each string repeats its type's name letter for letter, unusual spellings such as
  // ErrorReciverOr included. The compiler checks the type in the angle brackets but not the
  // string, so a slip or a rename on one side still compiles and leaves the two different.
  registry.Add<SequenceTrigger>("SequenceTrigger");
  registry.Add<TriggerCounter>("TriggerCounter");
  registry.Add<SmoothTriggerCounter>("SmoothTriggerCounter");
  registry.Add<TriggerStates>("TriggerStates");
  registry.Add<TriggerResetter>("TriggerResetter");
  registry.Add<Timer>("Timer");
  registry.Add<XorComplete>("XorComplete");
  registry.Add<StartTrigger>("StartTrigger");
  registry.Add<MultyTriggerCounter>("MultyTriggerCounter");
  registry.Add<NoneMultyTrigger>("NoneMultyTrigger");
  registry.Add<ReloadLevelTrigger>("ReloadLevelTrigger");
  registry.Add<ConnectorTrigger>("ConnectorTrigger");
  registry.Add<AngleTrigger>("AngleTrigger");
  registry.Add<CheckForCanvasBorder>("CheckForCanvasBorder");
  registry.Add<Zone2dTrigger>("Zone2dTrigger");
  registry.Add<ErrorReciverOr>("ErrorReciverOr");
  registry.Add<FindText>("FindText");
  registry.Add<ScaleOnAudio>("ScaleOnAudio");
  registry.Add<CustomHint>("CustomHint");
  registry.Add<CustomLevelCount>("CustomLevelCount");
  registry.Add<PlaySound>("PlaySound");
  registry.Add<WatchAd>("WatchAd");
  registry.Add<ErrorDetectorTrigger>("ErrorDetectorTrigger");
  registry.Add<FingerMove>("FingerMove");
  registry.Add<TimerChanger>("TimerChanger");
}
