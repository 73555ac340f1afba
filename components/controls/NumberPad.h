#pragma once
// The digit keypad: ten digit keys, OK and clear above one or more digit fields. It only
// records digits and reports presses (it never completes). Init picks the group of
// textFieldCount fields (group k of numberTextsObjects holds k + 1; a count outside the groups
// falls back to one field with an error line), the big or small layout (the side key columns
// and the small OK and clear keys at x = +-371 or +-200) and the pictures. One field: digits
// append, up to the limit. Several: each digit replaces the next field's text (unless it is at
// the limit) and the turn moves on cyclically either way, so the fields fill left to right and
// start again at the first. Every press plays the tap sound and is reported, a refused digit
// too. The components that judge its digits are in NumberPadWaiters.h.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderResources.h"
#include "engine/render/Sprite.h"
#include "game/BaseTrigger.h"

class TextLabel;
class Image;

class NumberPad : public BaseTrigger {
 public:
  static constexpr float BigDistance = 371;    // local x of the side columns, big layout
  static constexpr float SmallDistance = 200;  // and in the small layout
  std::vector<Ref<GameObject>> numberTextsObjects;  // group k holds k + 1 digit fields
  std::vector<Ref<Image>> images;                   // the key pictures
  Ref<Image> singleTextBgImage;
  Vector3 singleTextBgSmallScale{0.7f, 0.7f, 0.7f};
  Ref<GameObject> okButtonBig;
  Ref<GameObject> clearButtonBig;
  Ref<GameObject> okButtonSmall;
  Ref<GameObject> clearButtonSmall;
  int _maxCharacterCount = 0;  // per digit field; 0: no limit
  std::function<void()> _onOkClicked;
  std::function<void()> _onClearClicked;
  std::function<void(int)> _onNumberClicked;
  std::vector<Ref<TextLabel>> numberTexts;  // the digit fields in use, in order
  int nextNumberText = 0;                   // the field the next digit goes to (several fields)

  /// Replaces the three callbacks and lays the keypad out (either sprite may be empty).
  void Init(std::function<void()> onOkClicked, std::function<void()> onClearClicked,
            std::function<void(int)> onNumberClicked, std::shared_ptr<Sprite> buttonSprite,
            std::shared_ptr<Sprite> inputSprite, bool showNumberText, bool isSmallButton, int textFieldCount,
            int maxCharacterCount);
  void OnOkButtonClicked();
  void OnClearButtonClicked();
  void OnNumberButtonClicked(int number);
  /// The digit fields' texts in order.
  std::string NumberTextValue() const;
  /// Empties the fields; the next field stays.
  void ClearText();
  void ClearEvents();

  static void Describe(Fields<NumberPad> f);

 private:
  void ChooseGroup(int textFieldCount);
  void SetUpSingleField(const std::shared_ptr<Sprite>& inputSprite, bool isSmallButton);
  void TakeFields(int group, bool showNumberText);
  void PlaceKeys(bool isSmallButton);
};
