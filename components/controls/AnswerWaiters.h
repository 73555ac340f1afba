#pragma once
// The waiters of the panel's answer controls. Each shows its control while enabled, completes
// when the player answers right and turns a wrong answer into a level error; the control stays
// shown for another try. Disabling takes the handlers back (so a waiter enabled again adds them
// once) and, with hideOnDisable, hides the control.
//
// - AnswerGridWaiter: the multiple-choice grid; also hides it when destroyed, with hideOnDestroy.
// - CounterWaiter: the up/down counter; destroying only takes the handlers back.
// - InputAnswerFieldWaiter: the typed answer; disabling also empties the field.

#include <string>
#include <vector>

#include "components/controls/PanelWaiter.h"

class AnswerGridWaiter : public HidingPanelWaiter<BaseTrigger> {
 public:
  std::vector<std::string> answers;
  int correctIndex = 0;
  bool hideOnDestroy = true;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnAnswerComplete();
  void OnAnswerError();

  static void Describe(Fields<AnswerGridWaiter> f);

 private:
  void RemoveHandlers(StandartControls* panel);
};

class CounterWaiter : public HidingPanelWaiter<BaseTrigger> {
 public:
  int correctCounter = 0;
  bool enableTapAndMoveClearButton = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCounterComplete();
  void OnError();

  static void Describe(Fields<CounterWaiter> f);

 private:
  void RemoveHandlers(StandartControls* panel);
};

class InputAnswerFieldWaiter : public HidingPanelWaiter<BaseTrigger> {
 public:
  std::string correct;
  std::vector<std::string> addCorrects;

  void OnEnable() override;
  void OnDisable() override;
  virtual void OnInputAnswerComplete();
  virtual void OnError();

  static void Describe(Fields<InputAnswerFieldWaiter> f);
};
