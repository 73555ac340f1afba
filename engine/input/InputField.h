#pragma once
// A text input field: a UI control that takes typed text while it has the focus.
//
// A press on the field focuses it (only one field has the focus) and asks the platform for text
// input (Input::SetTextInputActive: the window's input method, a phone's on-screen keyboard).
// While focused, each frame's committed text (Input::inputString) goes in at the caret, up to
// characterLimit characters; Backspace deletes the character before the caret (a whole
// grapheme: a letter with its marks, a Korean syllable), Left and Right move the caret, and
// Return ends the editing. An input method's composition is shown at the caret but is not part
// of `text` until it is committed. A press anywhere else, Return, or disabling the field takes
// the focus away.
//
// Events: onValueChanged after every change of the text (typed, deleted, or set by SetText to
// a different text), with the new text; onEndEdit when the field loses the focus, with its
// text. Each holds calls authored in the template and listeners added at run time;
// RemoveAllListeners drops only the latter.
//
// The field draws through textComponent (give it "richText": false, so that typed angle
// brackets show as typed): the text, the composition and a blinking caret; placeholder is shown
// instead while the field is empty and not focused.

#include <string>

#include "engine/data/CallList.h"
#include "engine/input/Button.h"

class TextLabel;
class Graphic;

/// Authored calls and run-time listeners of a text event.
class TextCallList {
 public:
  CallList calls;  // authored; they get their own fixed argument, not the text

  void Invoke(const std::string& text) {
    calls.Invoke();
    listeners_.Invoke(text);
  }
  template <class T>
  void AddListener(T* target, void (T::*method)(const std::string&)) {
    listeners_.Add(target, method);
  }
  template <class T>
  bool RemoveListener(T* target, void (T::*method)(const std::string&)) {
    return listeners_.Remove(target, method);
  }
  Event<const std::string&>::Token AddListener(std::function<void(const std::string&)> listener) {
    return listeners_.Add(std::move(listener));
  }
  /// Every listener added at run time; the authored calls stay.
  void RemoveAllListeners() { listeners_.Clear(); }

 private:
  Event<const std::string&> listeners_;
};

template <>
struct FieldCodec<TextCallList> {
  static std::string TypeName() { return FieldCodec<CallList>::TypeName(); }
  static bool Read(const Json& j, TextCallList& v, LoadContext& c) { return FieldCodec<CallList>::Read(j, v.calls, c); }
  static Json Write(const TextCallList& v, const WriteContext& w) { return FieldCodec<CallList>::Write(v.calls, w); }
  static void Copy(const TextCallList& from, TextCallList& to, const CloneContext& c) {
    FieldCodec<CallList>::Copy(from.calls, to.calls, c);
  }
};

class InputField : public Selectable, public IPointerDownHandler {
 public:
  Ref<TextLabel> textComponent;
  Ref<Graphic> placeholder;
  std::string text;        // read it with GetText, change it with SetText
  int characterLimit = 0;  // characters (code points); 0: none
  TextCallList onValueChanged;
  TextCallList onEndEdit;  // the field lost the focus

  const std::string& GetText() const { return text; }
  /// Replaces the text (the caret goes to its end); onValueChanged when it differs.
  void SetText(std::string value);
  bool isFocused() const;
  /// Takes the focus (from any other field).
  void ActivateInputField();
  /// Gives the focus up: onEndEdit.
  void DeactivateInputField();
  /// The focused field, if any.
  static InputField* Focused();

  void OnPointerDown(PointerEventData& eventData) override;
  void Update() override;
  void OnDisable() override;

  static void Describe(Fields<InputField> f);

 private:
  void TakeTypedText();
  void Insert(const std::string& typed);
  void DeleteBeforeCaret();
  void MoveCaret(int direction);
  void Changed();
  void Draw();

  size_t caret_ = 0;  // byte offset in text, on a character boundary
  int64_t pressFrame_ = -1;
  std::string drawn_;
  bool placeholderShown_ = false;
};
