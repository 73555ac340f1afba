/*
 * Makes the control panel, its controls and their waiters known to the component registry, each
 * class under a name equal to its class name. Add is a template over the component class, which is
 * why the headers that define the classes are included here.
 */
#include "components/controls/Registration.h"

#include "components/controls/AnswerFields.h"
#include "components/controls/AnswerWaiters.h"
#include "components/controls/ButtonWaiters.h"
#include "components/controls/JoystickWaiters.h"
#include "components/controls/NumberPadWaiters.h"
#include "components/controls/StandartControls.h"
#include "components/controls/UIElement.h"
#include "engine/data/ComponentRegistry.h"

// Only concrete classes are added. The PanelWaiter and HidingPanelWaiter templates have no entry
// of their own; their fields are described through the Describe of the waiters built on them.
void RegisterControls(ComponentRegistry& registry) {
  registry.Add<StandartControls>("StandartControls");
  registry.Add<UIElement>("UIElement");
  registry.Add<AnswerGrid>("AnswerGrid");
  registry.Add<AnswerGridButtonParam>("AnswerGridButtonParam");
  registry.Add<Counter>("Counter");
  registry.Add<InputAnswerField>("InputAnswerField");
  registry.Add<NumberPad>("NumberPad");
  registry.Add<StartButton>("StartButton");
  registry.Add<CrossJoystick>("CrossJoystick");
  registry.Add<LeftRightJoystick>("LeftRightJoystick");
  registry.Add<JoystickButton>("JoystickButton");
  // From here on come the waiters and the triggers that work with the controls above.
  registry.Add<AnswerGridWaiter>("AnswerGridWaiter");
  registry.Add<CounterWaiter>("CounterWaiter");
  registry.Add<InputAnswerFieldWaiter>("InputAnswerFieldWaiter");
  registry.Add<NumberPadWaiter>("NumberPadWaiter");
  registry.Add<NumberPadPhoneWaiter>("NumberPadPhoneWaiter");
  registry.Add<NumberPadAnswer>("NumberPadAnswer");
  registry.Add<NumberPadEmbedded>("NumberPadEmbedded");
  registry.Add<InputAnswerFieldEmbedded>("InputAnswerFieldEmbedded");
  registry.Add<InputTextAnswerTrigger>("InputTextAnswerTrigger");
  registry.Add<RenameTrigger>("RenameTrigger");
  registry.Add<InputAnswerCounter>("InputAnswerCounter");
  registry.Add<OkButtonWaiter>("OkButtonWaiter");
  registry.Add<PauseButtonWaiter>("PauseButtonWaiter");
  registry.Add<StartButtonWaiter>("StartButtonWaiter");
  registry.Add<CrossJoystickWaiter>("CrossJoystickWaiter");
  registry.Add<LeftRightJoystickWaiter>("LeftRightJoystickWaiter");
}
