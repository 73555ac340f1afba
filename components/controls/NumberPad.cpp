/*
 * Lays out a digit keypad and routes its key clicks to the callbacks given to Init. Init collects
 * the labels of the chosen group into numberTexts, and the click handlers then write into them,
 * with nextNumberText keeping the turn. The labels are the only store of the digits:
 * NumberTextValue joins their texts, and clearing empties them.
 */
#include "components/controls/NumberPad.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/render/Image.h"
#include "engine/render/TextLabel.h"
#include "foundation/AudioSettings.h"

namespace {
void PlayTapSound() {
  if (AudioSettings* audio = AudioSettings::Instance()) audio->PlaySound(SoundTypes::TapButton);
}
// Counts UTF-8 characters rather than bytes by skipping continuation bytes, whose top two bits are
// 10. A two-byte letter counts as 1, and for plain digits the result equals the size.
size_t Characters(const std::string& utf8) {
  size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}
}  // namespace

void NumberPad::Init(std::function<void()> onOkClicked, std::function<void()> onClearClicked,
                     std::function<void(int)> onNumberClicked, std::shared_ptr<Sprite> buttonSprite,
                     std::shared_ptr<Sprite> inputSprite, bool showNumberText, bool isSmallButton,
                     int textFieldCount, int maxCharacterCount) {
  _maxCharacterCount = maxCharacterCount;
  _onOkClicked = std::move(onOkClicked);
  _onClearClicked = std::move(onClearClicked);
  _onNumberClicked = std::move(onNumberClicked);
  // Below one is refused like too many: there is no group for it either.
  if (textFieldCount < 1 || static_cast<int>(numberTextsObjects.size()) < textFieldCount) {
    Debug::LogError(
        fmt::format("NumberPad: textFieldCount={} is greater than text fields array. Setting to 1", textFieldCount));
    textFieldCount = 1;
  }
  // The count is at least 1 here, so count - 1 is never negative. It can still lie past the end
  // when there are no groups at all, which TakeFields checks for.
  ChooseGroup(textFieldCount);
  if (textFieldCount == 1) SetUpSingleField(inputSprite, isSmallButton);
  TakeFields(textFieldCount - 1, showNumberText);
  if (buttonSprite)
    for (const auto& image : images)
      if (Image* key = image.get()) key->sprite = buttonSprite;
  PlaceKeys(isSmallButton);
  nextNumberText = 0;
}

void NumberPad::ChooseGroup(int textFieldCount) {
  // Goes through all groups so that the one shown by an earlier Init is switched off. A count of 3
  // leaves only index 2 active.
  for (size_t i = 0; i < numberTextsObjects.size(); ++i)
    if (GameObject* group = numberTextsObjects[i].get()) group->SetActive(static_cast<int>(i) == textFieldCount - 1);
}

void NumberPad::SetUpSingleField(const std::shared_ptr<Sprite>& inputSprite, bool isSmallButton) {
  Image* background = singleTextBgImage.get();
  if (!background) return;
  if (inputSprite) {
    background->sprite = inputSprite;
    background->SetNativeSize();
  }
  // Set in both layouts, because a pad used small before would otherwise keep the reduced scale in
  // the big one.
  background->transform()->SetLocalScale(isSmallButton ? singleTextBgSmallScale : Vector3{1, 1, 1});
}

void NumberPad::TakeFields(int group, bool showNumberText) {
  // If the group is missing, the list stays empty: digit presses are then still reported but
  // written nowhere.
  numberTexts.clear();
  GameObject* fields = group < static_cast<int>(numberTextsObjects.size()) ? numberTextsObjects[group].get() : nullptr;
  if (!fields) return;
  for (TextLabel* label : fields->GetComponentsInChildren<TextLabel>(true)) {
    label->SetText("");
    // Hiding a label does not take it out of use: it still receives digits and counts in
    // NumberTextValue.
    label->gameObject()->SetActive(showNumberText);
    numberTexts.emplace_back(label);
  }
}

void NumberPad::PlaceKeys(bool isSmallButton) {
  const float d = isSmallButton ? SmallDistance : BigDistance;
  auto atX = [](GameObject* key, float x) {
    Transform* t = key->transform();
    Vector3 p = t->localPosition();
    p.x = x;
    t->SetLocalPosition(p);
  };
  // okButtonBig decides for all four keys. When it is unset, none of them is switched or moved,
  // and only the key pictures below are placed.
  if (okButtonBig) {
    const std::pair<GameObject*, bool> shown[] = {{okButtonBig.get(), !isSmallButton},
                                                  {clearButtonBig.get(), !isSmallButton},
                                                  {okButtonSmall.get(), isSmallButton},
                                                  {clearButtonSmall.get(), isSmallButton}};
    for (const auto& [key, active] : shown)
      if (key) key->SetActive(active);
    if (GameObject* ok = okButtonSmall.get()) atX(ok, d);
    if (GameObject* clear = clearButtonSmall.get()) atX(clear, -d);
  }
  for (const auto& image : images) {
    Image* key = image.get();
    if (!key) continue;
    // The sign of the present x tells the column, and keys within -1 to 1 stay in the middle. In
    // the small layout -371 becomes -200 and 371 becomes 200; a later big Init moves them back, as
    // the signs are kept.
    const float x = key->transform()->localPosition().x;
    if (x < -1) atX(key->gameObject(), -d);
    if (x > 1) atX(key->gameObject(), d);
  }
}

void NumberPad::OnOkButtonClicked() {
  PlayTapSound();
  if (_onOkClicked) _onOkClicked();
}

void NumberPad::OnClearButtonClicked() {
  PlayTapSound();
  // ClearText leaves the turn alone, so it is reset separately. The callback runs last and finds
  // the fields already empty.
  ClearText();
  nextNumberText = 0;
  if (_onClearClicked) _onClearClicked();
}

void NumberPad::OnNumberButtonClicked(int number) {
  PlayTapSound();
  const std::string digit = std::to_string(number);
  // Tested before writing: with a limit of 3, "12" takes one more digit and "123" refuses the
  // next.
  auto full = [this](const TextLabel& field) {
    return _maxCharacterCount != 0 && Characters(field.text) >= static_cast<size_t>(_maxCharacterCount);
  };
  if (numberTexts.size() == 1) {
    // Both conditions fail for an empty list, so the modulo below never divides by zero. With
    // three fields and the turn at 2, (2 + 1) % 3 goes back to 0.
    if (TextLabel* field = numberTexts[0].get(); field && !full(*field)) field->SetText(field->text + digit);
  } else if (nextNumberText >= 0 && nextNumberText < static_cast<int>(numberTexts.size())) {
    if (TextLabel* field = numberTexts[static_cast<size_t>(nextNumberText)].get(); field && !full(*field))
      field->SetText(digit);
    nextNumberText = (nextNumberText + 1) % static_cast<int>(numberTexts.size());
  }
  // Comes after the write, so a callback that reads NumberTextValue sees the new digit.
  if (_onNumberClicked) _onNumberClicked(number);
}

// Empty fields leave no gap: "1", "" and "3" give "13", so the result does not tell which field
// was blank.
std::string NumberPad::NumberTextValue() const {
  std::string value;
  for (const auto& text : numberTexts)
    if (const TextLabel* label = text.get()) value += label->text;
  return value;
}

void NumberPad::ClearText() {
  for (const auto& text : numberTexts)
    if (TextLabel* label = text.get()) label->SetText("");
}

// Later presses still play the sound and change the fields, but are no longer reported until Init
// sets new callbacks.
void NumberPad::ClearEvents() {
  _onOkClicked = nullptr;
  _onClearClicked = nullptr;
  _onNumberClicked = nullptr;
}

void NumberPad::Describe(Fields<NumberPad> f) {
  BaseTrigger::Describe(f);
  f("numberTextsObjects", &NumberPad::numberTextsObjects)("images", &NumberPad::images);
  f("singleTextBgImage", &NumberPad::singleTextBgImage)("singleTextBgSmallScale", &NumberPad::singleTextBgSmallScale);
  f("okButtonBig", &NumberPad::okButtonBig)("clearButtonBig", &NumberPad::clearButtonBig);
  f("okButtonSmall", &NumberPad::okButtonSmall)("clearButtonSmall", &NumberPad::clearButtonSmall);
  f("_maxCharacterCount", &NumberPad::_maxCharacterCount)("numberTexts", &NumberPad::numberTexts);
  f("nextNumberText", &NumberPad::nextNumberText);
  f.method("OnOkButtonClicked", &NumberPad::OnOkButtonClicked);
  f.method("OnClearButtonClicked", &NumberPad::OnClearButtonClicked);
  f.method("OnNumberButtonClicked", &NumberPad::OnNumberButtonClicked);
}
