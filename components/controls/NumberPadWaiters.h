#pragma once
// The waiters of the panel's number pads.
//
// - NumberPadWaiter: shows the number pad and passes its presses on to its public callbacks;
//   it never completes by itself (the component that reads the digits judges them).
// - NumberPadPhoneWaiter: lends the phone pad, optionally under its own object and only once
//   waitForTrigger completes, and judges the digits on OK: the same text as correctAnswer
//   completes it, anything else is a level error. The pad goes back to the panel when the
//   level is cleared, even if the waiter was disabled before, so it is never destroyed with a
//   level. The waiter listens for the level clear once, from its first enable until the clear
//   has run or the waiter is destroyed.
// - NumberPadAnswer: on each OK of its NumberPadWaiter, the panel pad's digits equal to
//   correctAnswer (as text) complete it; others are a level error. It completes once.
// - NumberPadEmbedded: a NumberPadWaiter for a keypad placed in the level (view), which it
//   sets up when enabled; on OK it passes the press on, then judges the digits against
//   `correct` itself. The panel is not used.

#include <memory>
#include <string>

#include "components/controls/PanelWaiter.h"
#include "engine/render/RenderResources.h"
#include "engine/render/Sprite.h"


class NumberPadWaiter : public HidingPanelWaiter<BaseTrigger> {
 public:
  std::shared_ptr<Sprite> buttonSprite;  // empty: the panel's default
  std::shared_ptr<Sprite> inputSprite;   // empty: the panel's default
  bool showNumberText = false;
  bool isSmallButton = false;
  int maxCharacterCount = 0;
  Event<> onOkClicked;
  Event<> onClearClicked;
  Event<int> onNumberClicked;  // the digit
  int textFieldCount = 1;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  virtual void OnOkButtonClicked();
  virtual void OnClearButtonClicked();
  virtual void OnNumberButtonClicked(int number);

  static void Describe(Fields<NumberPadWaiter> f);
};

class NumberPadPhoneWaiter : public PanelWaiter<BaseTrigger> {
 public:
  bool changeParent = false;
  std::string correctAnswer;  // set by the level or by a mini-game
  int maxCharacterCount = 0;
  Ref<BaseTrigger> waitForTrigger;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Show();
  void OnLevelClear();
  void OnOkButtonClicked();

  static void Describe(Fields<NumberPadPhoneWaiter> f);

 private:
  Ref<GameController> _levelClearSource;  // the controller whose level clear is awaited
};

class NumberPadAnswer : public BaseTrigger {
 public:
  Ref<NumberPadWaiter> numberPadWaiter;
  std::string correctAnswer;
  Ref<StandartControls> _standartControls;  // found at start

  void Start() override;
  void OnComplete();

  static void Describe(Fields<NumberPadAnswer> f);
};

class NumberPadEmbedded : public NumberPadWaiter {
 public:
  Ref<NumberPad> view;  // the keypad in the level
  std::string correct;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnOkButtonClicked() override;

  static void Describe(Fields<NumberPadEmbedded> f);
};
