/*
 * Edits UTF-8 text in the one field that has the focus. A pointer down gives focus; Update then
 * takes the frame's typed text and keys from Input, and Draw writes text, composition and caret to
 * the label. caret_ is a byte offset into text that must stay on a code point boundary, so edits
 * step over whole characters. Pointer events must come before Update in a frame, or pressing the
 * focused field would first end its edit.
 */
#include "engine/input/InputField.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Graphic.h"
#include "engine/render/TextLabel.h"

namespace {
Ref<InputField> focused;

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CodePoints(const std::string& s) {
  size_t n = 0;
  for (char c : s) n += !IsContinuation(c);
  return n;
}

/// The start of the grapheme before byte `offset` (a letter with its marks, a Hangul syllable
/// spelled in jamo); a code point back if ICU cannot say.
size_t PreviousGrapheme(const std::string& s, size_t offset) {
  UErrorCode status = U_ZERO_ERROR;
  UText* text = utext_openUTF8(nullptr, s.data(), static_cast<int64_t>(s.size()), &status);
  UBreakIterator* characters = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
  int32_t previous = UBRK_DONE;
  if (U_SUCCESS(status)) {
    ubrk_setUText(characters, text, &status);
    // Offsets are bytes, as the text was opened as UTF-8: for e with a combining acute, bytes 65
    // CC 81, going back from 3 gives 0, where the fallback below gives 1.
    if (U_SUCCESS(status)) previous = ubrk_preceding(characters, static_cast<int32_t>(offset));
  }
  if (characters) ubrk_close(characters);
  if (text) utext_close(text);
  if (previous != UBRK_DONE && previous >= 0 && static_cast<size_t>(previous) < offset)
    return static_cast<size_t>(previous);
  size_t at = offset;
  while (at > 0 && IsContinuation(s[--at])) {
  }
  return at;
}
}  // namespace

InputField* InputField::Focused() { return focused.get(); }

bool InputField::isFocused() const { return focused.get() == this; }

void InputField::SetText(std::string value) {
  caret_ = value.size();
  // Setting the same text moves the caret to the end but calls no listener, so a listener may set
  // the text it was given without a loop.
  if (value == text) return;
  text = std::move(value);
  Changed();
}

void InputField::ActivateInputField() {
  if (isFocused()) return;
  // The other field lets go first, so its switching text input off comes before this one switches
  // it on.
  if (InputField* other = focused.get()) other->DeactivateInputField();
  focused = this;
  caret_ = text.size();
  Input::SetTextInputActive(true);
  Draw();
}

void InputField::DeactivateInputField() {
  if (!isFocused()) return;
  // Cleared before the listeners run, so one that disables this field does not end the edit twice.
  focused = nullptr;
  Input::SetTextInputActive(false);
  Draw();
  onEndEdit.Invoke(text);
}

void InputField::OnPointerDown(PointerEventData&) {
  pressFrame_ = Time::frameCount;
  if (IsInteractable()) ActivateInputField();
}

// A disabled field would otherwise keep the focus and leave text input on.
void InputField::OnDisable() { DeactivateInputField(); }

void InputField::Update() {
  if (isFocused()) {
    // A press that did not land on the field takes the focus away.
    for (const Touch& touch : Input::touches())
      if (touch.phase == TouchPhase::Began && pressFrame_ != Time::frameCount) {
        DeactivateInputField();
        break;
      }
  }
  if (isFocused()) TakeTypedText();
  Draw();
}

void InputField::TakeTypedText() {
  if (!Input::inputString().empty()) Insert(Input::inputString());
  // While an input method is composing, these keys belong to its text, not to the field's.
  if (Input::compositionString().empty()) {
    if (Input::GetKeyDown(KeyCode::Backspace)) DeleteBeforeCaret();
    if (Input::GetKeyDown(KeyCode::LeftArrow)) MoveCaret(-1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) MoveCaret(1);
  }
  if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::Insert(const std::string& typed) {
  std::string accepted;
  // With a limit of 10 and 8 code points in text, room is 2; text already over the limit leaves 0.
  // Without a limit the byte count serves, since it is never less than the number of code points.
  size_t room = characterLimit > 0 ? static_cast<size_t>(characterLimit) - std::min(CodePoints(text), size_t(characterLimit))
                                   : typed.size();
  for (size_t i = 0; i < typed.size() && room > 0;) {
    size_t end = i + 1;
    while (end < typed.size() && IsContinuation(typed[end])) ++end;
    const unsigned char lead = static_cast<unsigned char>(typed[i]);
    if (lead >= 0x20 && lead != 0x7F) {  // control characters (the Return's new line) are no text
      accepted.append(typed, i, end - i);
      --room;
    }
    i = end;
  }
  if (accepted.empty()) return;
  text.insert(caret_, accepted);
  caret_ += accepted.size();
  Changed();
}

void InputField::DeleteBeforeCaret() {
  if (caret_ == 0) return;
  const size_t from = PreviousGrapheme(text, caret_);
  text.erase(from, caret_ - from);
  caret_ = from;
  Changed();
}

void InputField::MoveCaret(int direction) {
  if (direction < 0 && caret_ > 0) {
    caret_ = PreviousGrapheme(text, caret_);
  } else if (direction > 0 && caret_ < text.size()) {
    ++caret_;
    while (caret_ < text.size() && IsContinuation(text[caret_])) ++caret_;
  }
}

void InputField::Changed() {
  Draw();
  onValueChanged.Invoke(text);
}

void InputField::Draw() {
  const bool focusedNow = isFocused();
  const bool showPlaceholder = text.empty() && !focusedNow;
  if (Graphic* hint = placeholder.get(); hint && placeholderShown_ != showPlaceholder) {
    hint->gameObject()->SetActive(showPlaceholder);
    placeholderShown_ = showPlaceholder;
  }
  TextLabel* label = textComponent.get();
  if (!label) return;
  // Inserting past the end of a string throws, so the caret is pulled back if text got shorter.
  if (caret_ > text.size()) caret_ = text.size();
  std::string shown = text;
  if (focusedNow) {
    // The bar shows for the first half of each second: at 3.2 it is drawn, at 3.7 a space holds
    // its place.
    const bool caretOn = std::fmod(Time::unscaledTime, 1.0f) < 0.5f;
    shown.insert(caret_, Input::compositionString() + (caretOn ? "|" : " "));
  }
  // Draw runs on every Update, so the label is set only when the shown string differs.
  if (shown != drawn_) {
    drawn_ = shown;
    label->SetText(shown);
  }
}

void InputField::Describe(Fields<InputField> f) {
  Selectable::Describe(f);
  f("textComponent", &InputField::textComponent)("placeholder", &InputField::placeholder);
  f("text", &InputField::text)("characterLimit", &InputField::characterLimit);
  f("onValueChanged", &InputField::onValueChanged)("onEndEdit", &InputField::onEndEdit);
  f.method("ActivateInputField", &InputField::ActivateInputField);
  f.method("DeactivateInputField", &InputField::DeactivateInputField);
}
