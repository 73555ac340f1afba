/*
 * Lets level triggers borrow the answer controls of the shared panel. Enabling a waiter takes the
 * panel and hands it the right answer with two handlers; the control's verdict then comes back as
 * completion or as a reported level error. Disabling detaches the handlers through the stored
 * panel reference and may hide the control. Attaching and detaching must name the same methods,
 * because the control stays with the panel and can serve another waiter next.
 */
#include "components/controls/AnswerWaiters.h"

// ---- AnswerGridWaiter ----

void AnswerGridWaiter::OnEnable() {
  // Without a panel nothing is shown or attached, and the waiter cannot be completed by an answer.
  if (StandartControls* panel = TakePanel())
    panel->ShowAnswerGrid(answers, correctIndex, {this, &AnswerGridWaiter::OnAnswerComplete},
                          {this, &AnswerGridWaiter::OnAnswerError});
}

void AnswerGridWaiter::RemoveHandlers(StandartControls* panel) {
  // The grid's Init does not drop handlers, so one left behind would let an answer meant for a
  // later waiter complete this one.
  if (AnswerGrid* grid = panel->answerGrid.get()) {
    grid->onComplete.Remove(this, &AnswerGridWaiter::OnAnswerComplete);
    grid->onError.Remove(this, &AnswerGridWaiter::OnAnswerError);
  }
}

void AnswerGridWaiter::OnDisable() {
  StandartControls* panel = _standartControls.get();
  if (!panel) return;
  // Detach before hiding, so that nothing the hiding sets off can reach this waiter.
  RemoveHandlers(panel);
  if (hideOnDisable) panel->HideAnswerGrid();
}

void AnswerGridWaiter::OnDestroy() {
  StandartControls* panel = _standartControls.get();
  if (!panel) return;
  RemoveHandlers(panel);
  // Separate from hideOnDisable: with only hideOnDestroy set, the grid stays visible while the
  // waiter is disabled and goes when it is destroyed.
  if (hideOnDestroy) panel->HideAnswerGrid();
}

void AnswerGridWaiter::OnAnswerComplete() { SetComplete(); }
void AnswerGridWaiter::OnAnswerError() { ReportControlError(); }

void AnswerGridWaiter::Describe(Fields<AnswerGridWaiter> f) {
  HidingPanelWaiter<BaseTrigger>::Describe(f);
  f("answers", &AnswerGridWaiter::answers)("correctIndex", &AnswerGridWaiter::correctIndex);
  f("hideOnDestroy", &AnswerGridWaiter::hideOnDestroy);
}

// ---- CounterWaiter ----

void CounterWaiter::OnEnable() {
  if (StandartControls* panel = TakePanel())
    panel->ShowCounter(correctCounter, enableTapAndMoveClearButton, {this, &CounterWaiter::OnCounterComplete},
                       {this, &CounterWaiter::OnError});
}

void CounterWaiter::RemoveHandlers(StandartControls* panel) {
  if (Counter* counter = panel->counter.get()) {
    counter->onComplete.Remove(this, &CounterWaiter::OnCounterComplete);
    counter->onError.Remove(this, &CounterWaiter::OnError);
  }
}

void CounterWaiter::OnDisable() {
  StandartControls* panel = _standartControls.get();
  if (!panel) return;
  RemoveHandlers(panel);
  if (hideOnDisable) panel->HideCounter();
}

void CounterWaiter::OnDestroy() {
  // Detaches only. Unlike the grid's waiter, this one has no hide option for destruction, so
  // hiding the counter is left to OnDisable.
  if (StandartControls* panel = _standartControls.get()) RemoveHandlers(panel);
}

void CounterWaiter::OnCounterComplete() { SetComplete(); }
void CounterWaiter::OnError() { ReportControlError(); }

void CounterWaiter::Describe(Fields<CounterWaiter> f) {
  // The base describes the shared panel fields, so this call has to stay for templates to be able
  // to set them.
  HidingPanelWaiter<BaseTrigger>::Describe(f);
  f("correctCounter", &CounterWaiter::correctCounter);
  f("enableTapAndMoveClearButton", &CounterWaiter::enableTapAndMoveClearButton);
}

// ---- InputAnswerFieldWaiter ----

void InputAnswerFieldWaiter::OnEnable() {
  if (StandartControls* panel = TakePanel())
    panel->ShowInputAnswerField(correct, addCorrects, {this, &InputAnswerFieldWaiter::OnInputAnswerComplete},
                                {this, &InputAnswerFieldWaiter::OnError});
}

void InputAnswerFieldWaiter::OnDisable() {
  StandartControls* panel = _standartControls.get();
  if (!panel) return;
  if (InputAnswerField* field = panel->inputAnswerField.get()) {
    field->onComplete.Remove(this, &InputAnswerFieldWaiter::OnInputAnswerComplete);
    field->onError.Remove(this, &InputAnswerFieldWaiter::OnError);
    // The field is shared, so the typed text is emptied even when the field stays visible;
    // otherwise the next user would find this answer in it. It follows the removals so that
    // clearing cannot call back here.
    field->ClearText();
  }
  if (hideOnDisable) panel->HideInputAnswerField();
}

void InputAnswerFieldWaiter::OnInputAnswerComplete() { SetComplete(); }
void InputAnswerFieldWaiter::OnError() { ReportControlError(); }

void InputAnswerFieldWaiter::Describe(Fields<InputAnswerFieldWaiter> f) {
  HidingPanelWaiter<BaseTrigger>::Describe(f);
  f("correct", &InputAnswerFieldWaiter::correct)("addCorrects", &InputAnswerFieldWaiter::addCorrects);
}
