#pragma once
// The digit keypad of the control panel (and of levels that carry their own). What stands here
// is what the panel and its waiters call: Init keeps the callbacks, ClearEvents drops them, and
// the digits read back from the fields in use. The keys, their layouts and the digit presses
// come with the number-pad components.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderResources.h"
#include "engine/render/Sprite.h"
#include "game/BaseTrigger.h"

class TextLabel;

class NumberPad : public BaseTrigger {
 public:
  int _maxCharacterCount = 0;  // per digit field; 0: no limit
  std::function<void()> _onOkClicked;
  std::function<void()> _onClearClicked;
  std::function<void(int)> _onNumberClicked;
  std::vector<Ref<TextLabel>> numberTexts;  // the digit fields in use, in order

  /// Replaces the three callbacks and lays the keypad out (either sprite may be empty).
  void Init(std::function<void()> onOkClicked, std::function<void()> onClearClicked,
            std::function<void(int)> onNumberClicked, std::shared_ptr<Sprite> buttonSprite,
            std::shared_ptr<Sprite> inputSprite, bool showNumberText, bool isSmallButton, int textFieldCount,
            int maxCharacterCount);
  /// The digit fields' texts in order.
  std::string NumberTextValue() const;
  void ClearText();
  void ClearEvents();

  static void Describe(Fields<NumberPad> f);
};
